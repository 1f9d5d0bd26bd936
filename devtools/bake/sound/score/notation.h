#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "score/score.h"

// The three ways to write a line of music. All throw ScoreError.
namespace wc {

// The pieces between the separators; empty ones are left out.
std::vector<std::string> Split(std::string_view text, char separator);

// `loopBeats` is the length of the loop, which a shorter line fills by repeating; 0 reads a one-shot.
std::vector<Note> ReadMelody(std::string_view text, double loopBeats);

// `keysAt` gives the keys on offer at a beat, lowest first; a strum takes the first `strummed` of them.
std::vector<Note> ReadPattern(std::string_view text, double loopBeats, int strummed,
                              const std::function<std::vector<int>(double beat)>& keysAt);

std::vector<Harmony::Span> ReadChords(std::string_view text);

}  // namespace wc
