#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/mapped_file.h"
#include "platform/audio_output.h"

namespace wc {

class AudioClip;

// An empty handle is silence wherever a clip is asked for.
using ClipHandle = std::shared_ptr<const AudioClip>;

// A WAV file of 16-bit samples at kSampleRate, mono or stereo.
class AudioClip {
 public:
  // The file `key` below `folder`. A missing or damaged one is reported on stderr and gives an empty handle.
  static ClipHandle Load(const std::filesystem::path& folder, const std::string& key);

  const std::string& key() const { return key_; }
  int frames() const { return frames_; }
  float length() const { return static_cast<float>(frames_) / kSampleRate; }

  StereoFrame At(int frame) const {
    constexpr float kScale = 1.0f / 32768;
    const std::int16_t* first = samples_ + frame * channels_;
    return {first[0] * kScale, first[channels_ - 1] * kScale};
  }

 private:
  AudioClip(const std::filesystem::path& folder, const std::string& key);

  std::string key_;
  MappedFile file_;
  const std::int16_t* samples_ = nullptr;
  int channels_ = 0;
  int frames_ = 0;
};

}  // namespace wc
