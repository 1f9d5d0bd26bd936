/*
 * Glides the music bus's volume and cutoff towards a target and applies both to each block. The
 * cutoff is held as octaves below the open one, so a glide moves evenly in pitch. Process uses
 * Skip to move the setting on, then ramps volume and blend within the block from the old setting
 * to the new.
 */
#include "engine/audio/snapshot_filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace wc {
namespace {

// Keeps the filter's memory out of the denormal range, where arithmetic is slow.
constexpr float kInaudibleOffset = 1e-18f;

}  // namespace

float SnapshotFilter::Channel::LowPass(float input, float tuning, float damping) {
  const float newBand = (band + tuning * (input + kInaudibleOffset - low)) * damping;
  const float newLow = low + tuning * newBand;
  // band and low hold the state of two trapezoidal integrators, which steps to twice the new
  // output less the old state.
  band = 2 * newBand - band + kInaudibleOffset;
  low = 2 * newLow - low;
  return newLow;
}

void SnapshotFilter::GlideTo(const MixerSnapshot& target, int frames) {
  // A cutoff of 4000 Hz is log2(16000 / 4000) = 2 octaves closed; one above 16000 counts as open.
  target_ = {target.volume, std::max(0.0f, std::log2(MixerSnapshot::kOpenCutoff / target.cutoffHertz))};
  framesLeft_ = frames;
}

void SnapshotFilter::Skip(int frames) {
  // A share of what remains keeps the glide straight: 100 frames of 400 cover a quarter, the next
  // 100 a third of the rest. With no frames left the share is 1, which also avoids a division by
  // zero.
  const float share = frames >= framesLeft_ ? 1 : static_cast<float>(frames) / framesLeft_;
  now_ = {std::lerp(now_.volume, target_.volume, share), std::lerp(now_.octavesClosed, target_.octavesClosed, share)};
  framesLeft_ = std::max(0, framesLeft_ - frames);
}

void SnapshotFilter::Process(std::span<StereoFrame> block) {
  const Setting before = now_;
  Skip(static_cast<int>(block.size()));
  const bool isOpen = before.octavesClosed == 0 && now_.octavesClosed == 0;
  if (isOpen && before.volume == 1 && now_.volume == 1) return;

  const float cutoff = MixerSnapshot::kOpenCutoff * std::exp2(-now_.octavesClosed);
  const float tuning = std::tan(std::numbers::pi_v<float> * cutoff / kSampleRate);
  const float damping = 1 / (1 + tuning * (tuning + std::numbers::sqrt2_v<float>));
  for (std::size_t i = 0; i < block.size(); ++i) {
    // Counts from i + 1, so the last frame reaches now_, where the next block sets out.
    const float share = static_cast<float>(i + 1) / block.size();
    const float volume = before.volume + (now_.volume - before.volume) * share;
    // The filter is blended in over its first octave, so that switching it in makes no click.
    const float wet = std::min(1.0f, before.octavesClosed + (now_.octavesClosed - before.octavesClosed) * share);
    auto& [left, right] = block[i];
    left = (left + (left_.LowPass(left, tuning, damping) - left) * wet) * volume;
    right = (right + (right_.LowPass(right, tuning, damping) - right) * wet) * volume;
  }
}

}  // namespace wc
