#include "engine/audio/limiter.h"

#include <algorithm>
#include <cmath>

namespace wc {
namespace {

constexpr float kRecoveryPerFrame = 1 / (0.4f * kSampleRate);

float Peak(const StereoFrame& frame) { return std::max(std::abs(frame.left), std::abs(frame.right)); }

// The change of gain per frame that rises the most and still ducks under every peak of the block in time.
float GentlestSlope(std::span<const StereoFrame> block, float gain) {
  float slope = kRecoveryPerFrame;
  for (std::size_t i = 0; i < block.size(); ++i) {
    const float peak = Peak(block[i]);
    if (peak > Limiter::kCeiling) slope = std::min(slope, (Limiter::kCeiling / peak - gain) / (i + 1));
  }
  return slope;
}

}  // namespace

void Limiter::Process(std::span<StereoFrame> block) {
  const float slope = GentlestSlope(block, gain_);
  if (gain_ == 1 && slope >= 0) return;

  float loudest = kCeiling;
  for (const StereoFrame& frame : block) loudest = std::max(loudest, Peak(frame));
  const float floor = std::min(gain_, kCeiling / loudest);
  for (StereoFrame& frame : block) {
    gain_ = std::clamp(gain_ + slope, floor, 1.0f);
    frame.left *= gain_;
    frame.right *= gain_;
  }
}

}  // namespace wc
