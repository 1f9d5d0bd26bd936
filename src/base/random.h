#pragma once

#include <cstdint>
#include <span>

namespace wc {

// A small, copyable source of random numbers. The same seed gives the same numbers on every machine.
class Random {
 public:
  explicit Random(std::uint64_t seed = 0) : state_(seed) {}

  // SplitMix64.
  std::uint64_t Next() {
    std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
  }

  // From `min` up to but not including `max`; `min` when the range is empty.
  int Range(int min, int max) {
    if (max <= min) return min;
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(((Next() >> 32) * count) >> 32));
  }

  // From 0 to 1, both included.
  float Fraction() { return static_cast<float>(Next() >> 40) / 0xffffff; }
  float Range(float min, float max) { return min + (max - min) * Fraction(); }

  // An index drawn with the probability weight / total, or -1 when no weight is positive.
  int Weighted(std::span<const int> weights);

 private:
  std::uint64_t state_;
};

}  // namespace wc
