#pragma once

namespace wc {

// Snapshots shape the music; effects always sound plain.
enum class AudioBus { kMusic, kEffects };

// A setting of the music bus.
struct MixerSnapshot {
  static constexpr float kOpenCutoff = 16000;  // from here up the filter is out of the signal's path

  float volume = 1;
  float cutoffHertz = kOpenCutoff;
};

}  // namespace wc
