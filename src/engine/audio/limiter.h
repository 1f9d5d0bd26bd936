#pragma once

#include <span>

#include "platform/audio_output.h"

namespace wc {

// Turns the sound down just enough to keep every sample within full scale. Quieter sound passes unchanged.
class Limiter {
 public:
  static constexpr float kCeiling = 0.98f;

  void Process(std::span<StereoFrame> block);

 private:
  float gain_ = 1;
};

}  // namespace wc
