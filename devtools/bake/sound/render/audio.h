#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

namespace wc {

inline constexpr int kBakedRate = 44100;

inline size_t FramesIn(double seconds) { return static_cast<size_t>(std::lround(seconds * kBakedRate)); }
inline double GainOf(double decibels) { return std::pow(10, decibels / 20); }

// Stereo sound, left and right samples by turns; 1 is full scale.
struct Audio {
  std::vector<float> samples;

  size_t Frames() const { return samples.size() / 2; }
  void Resize(size_t frames) { samples.resize(2 * frames); }
  void Scale(double gain);

  // Grows as far as the other reaches.
  void Add(const Audio& other, double gain = 1);

  double Peak() const;
  double Energy() const;

  // Integrated loudness in LUFS; minus infinity for silence.
  double Loudness() const;

  // The same of the loudest 400 ms, which is how loud a short sound seems, however long it rings.
  double MomentaryLoudness() const;
};

}  // namespace wc
