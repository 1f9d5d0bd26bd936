#pragma once

#include <fluidsynth/types.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "render/audio.h"
#include "render/performance.h"

namespace wc {

// Plays the instruments of a General MIDI sound font.
class Sampler {
 public:
  struct Take {
    Audio direct;
    Audio reverberation;
  };

  // Throws if the sound font cannot be read.
  explicit Sampler(const std::filesystem::path& soundFont);

  // The notes of one voice, until they have died away.
  Take Play(const Instrument& instrument, const std::vector<PlayedNote>& notes);

 private:
  void Select(const Instrument& instrument);
  void Shape(int channel, const PlayedNote& note, double time);

  // Appends one block and returns its peak.
  float RenderBlock(Take& take);

  std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> settings_;
  std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> synth_;
  int font_ = 0;
};

}  // namespace wc
