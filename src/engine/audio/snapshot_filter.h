#pragma once

#include <span>

#include "engine/audio/mixer_snapshot.h"
#include "platform/audio_output.h"

namespace wc {

// The volume and the two-pole low-pass of the music bus, gliding from snapshot to snapshot.
// At full volume and an open cutoff the signal passes unchanged.
class SnapshotFilter {
 public:
  void GlideTo(const MixerSnapshot& target, int frames);

  // The cutoff moves once a call, so keep `block` to a few milliseconds.
  void Process(std::span<StereoFrame> block);
  void Skip(int frames);

 private:
  // A state-variable filter, which stays stable while its cutoff moves.
  struct Channel {
    float LowPass(float input, float tuning, float damping);
    float band = 0;
    float low = 0;
  };

  struct Setting {
    float volume = 1;
    float octavesClosed = 0;
  };

  Setting now_;
  Setting target_;
  int framesLeft_ = 0;
  Channel left_;
  Channel right_;
};

}  // namespace wc
