/*
 * Does the arithmetic on stereo samples and measures loudness with libebur128, using a new meter
 * for each measurement so that none carries over into the next.
 */
#include "render/audio.h"

#include <ebur128.h>

#include <algorithm>
#include <memory>
#include <new>

namespace wc {
namespace {

std::shared_ptr<ebur128_state> NewMeter(int mode) {
  ebur128_state* meter = ebur128_init(2, kBakedRate, mode);
  if (!meter) throw std::bad_alloc();
  // ebur128_destroy takes the address of the pointer, hence the lambda around it.
  return {meter, [](ebur128_state* state) { ebur128_destroy(&state); }};
}

}  // namespace

void Audio::Scale(double gain) {
  for (float& sample : samples) sample *= static_cast<float>(gain);
}

void Audio::Add(const Audio& other, double gain) {
  // Resizing fills new frames with zeros, so the sum is right past the old end too.
  Resize(std::max(Frames(), other.Frames()));
  for (size_t i = 0; i < other.samples.size(); ++i) samples[i] += other.samples[i] * static_cast<float>(gain);
}

double Audio::Peak() const {
  float peak = 0;
  for (float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

double Audio::Energy() const {
  double energy = 0;
  for (float sample : samples) energy += sample * sample;
  return energy;
}

double Audio::Loudness() const {
  const auto meter = NewMeter(EBUR128_MODE_I);
  ebur128_add_frames_float(meter.get(), samples.data(), Frames());
  double loudness = 0;
  ebur128_loudness_global(meter.get(), &loudness);
  return loudness;
}

double Audio::MomentaryLoudness() const {
  const auto meter = NewMeter(EBUR128_MODE_M);
  // The meter looks back over 400 ms; asking it every 50 ms, or 2205 frames, finds the loudest
  // window closely. Empty audio never enters the loop and gives minus infinity.
  const size_t hop = FramesIn(0.05);
  double loudest = -HUGE_VAL;
  for (size_t frame = 0; frame < Frames(); frame += hop) {
    ebur128_add_frames_float(meter.get(), &samples[2 * frame], std::min(hop, Frames() - frame));
    double loudness = 0;
    ebur128_loudness_momentary(meter.get(), &loudness);
    loudest = std::max(loudest, loudness);
  }
  return loudest;
}

}  // namespace wc
