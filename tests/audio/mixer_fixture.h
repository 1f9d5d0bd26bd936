#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <numbers>

#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "support/audio/virtual_audio_output.h"
#include "support/common/temp_folder.h"

namespace wc {

inline std::string LittleEndian(std::uint32_t value, int size) { return {reinterpret_cast<char*>(&value), 0u + size}; }

inline std::string WaveFile(const std::vector<std::int16_t>& samples, int channels = 1, int rate = kSampleRate) {
  const std::string data(reinterpret_cast<const char*>(samples.data()), samples.size() * 2);
  return "RIFF" + LittleEndian(36 + data.size(), 4) + "WAVEfmt " + LittleEndian(16, 4) + LittleEndian(1, 2) +
         LittleEndian(channels, 2) + LittleEndian(rate, 4) + LittleEndian(rate * channels * 2, 4) +
         LittleEndian(channels * 2, 2) + LittleEndian(16, 2) + "data" + LittleEndian(data.size(), 4) + data;
}

inline float Peak(std::span<const StereoFrame> sound) {
  float peak = 0;
  for (const StereoFrame& frame : sound) peak = std::max({peak, std::abs(frame.left), std::abs(frame.right)});
  return peak;
}

// A click is a step from one sample to the next that the signal itself does not have.
inline float LargestStep(std::span<const StereoFrame> sound) {
  float step = 0;
  for (std::size_t i = 1; i < sound.size(); ++i) step = std::max(step, std::abs(sound[i].left - sound[i - 1].left));
  return step;
}

class MixerFixture : public testing::Test {
 protected:
  ClipHandle LoadBytes(const std::string& bytes) {
    const std::string key = std::to_string(++files) + ".wav";
    std::ofstream(folder / key, std::ios::binary) << bytes;
    return AudioClip::Load(folder.path(), key);
  }

  // Begins at its crest, so that a hard start or stop shows as a click.
  ClipHandle Tone(double hertz, float level, float seconds = 1) {
    std::vector<std::int16_t> samples(SecondsToFrames(seconds));
    for (std::size_t i = 0; i < samples.size(); ++i) {
      samples[i] = static_cast<std::int16_t>(32767 * level * std::cos(2 * std::numbers::pi * hertz * i / kSampleRate));
    }
    return LoadBytes(WaveFile(samples));
  }

  // One frame of the game, of any length.
  void Pass(float seconds) {
    mixer.Update();
    output.Advance(seconds);
    mixer.Update();
  }

  std::vector<StereoFrame> Listen(float seconds) {
    output.StartRecording();
    Pass(seconds);
    return output.StopRecording();
  }

  TempFolder folder;
  int files = 0;
  VirtualAudioOutput output;
  Mixer mixer{output};
};

}  // namespace wc
