/*
 * Writes a cycle's length, starts and stops into the mixer's orders, under an index claimed for
 * the cycle's lifetime.
 */
#include "engine/audio/audio_cycle.h"

#include <algorithm>

#include "engine/audio/mixer.h"

namespace wc {

AudioCycle::AudioCycle(Mixer& mixer) : mixer_(mixer), index_(mixer.ClaimCycle()) {}

AudioCycle::~AudioCycle() {
  Stop();
  // Detached before the index is freed, so that a later cycle with the same index does not take
  // over these voices.
  for (VoiceOrder& voice : mixer_.orders_.voices) {
    if (voice.cycle == index_) voice.cycle = kNoCycle;
  }
  mixer_.claimedCycles_.reset(index_);
}

void AudioCycle::SetLength(float seconds) {
  mixer_.orders_.cycles[index_].frames = std::max(1, SecondsToFrames(seconds));
}

void AudioCycle::StartOrStop(bool starts) {
  CycleOrder& order = mixer_.orders_.cycles[index_];
  // Tells two restarts in a row apart, as `starts` stays true.
  ++order.serial;
  order.starts = starts;
}

}  // namespace wc
