#pragma once

#include <vector>

#include "score/score.h"

namespace wc {

// A note as it is played. Times are in seconds; the functions take the time since its start.
struct PlayedNote {
  const Voice* voice;
  const Note* written;
  double start;
  double length;
  int key;
  int velocity;
  double retuning;

  // Semitones away from `key`: retuning, glide, scoop and vibrato.
  double BendAt(double time) const;

  // From 0 to 1; below 1 only during a swell.
  double ExpressionAt(double time) const;
};

// Plays a voice with swing, strumming and a player's unevenness, the same on every run. The notes come in order of
// their start, and point into the voice.
std::vector<PlayedNote> Perform(const Voice& voice, const Swing& swing, double secondsPerBeat);

}  // namespace wc
