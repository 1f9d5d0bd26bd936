#pragma once

#include "render/audio.h"

namespace wc {

// Keeps the band between the two frequencies, in Hz.
void KeepBand(Audio& audio, double lowest, double highest);

// Moves the sound to `pan`, from -1 to 1, wherever it was recorded; the further out, the narrower it gets.
void Place(Audio& audio, double pan);

// Adds three echoes that change sides, each `strength` times the one before.
void AddEchoes(Audio& audio, double seconds, double strength);

// Makes a seamless loop: whatever rings on past the end is added to the start. Then moves it `early` frames ahead.
void FoldIntoLoop(Audio& audio, size_t frames, size_t early);

// Ends a one-shot, with a fade, where it has fallen well below its peak.
void TrimTail(Audio& audio);

}  // namespace wc
