#pragma once

#include <cstdint>

#include "base/current.h"

namespace wc {

// The engine's time. It stands still within a frame.
class Clock : public Current<Clock> {
 public:
  static double Now() { return Get().now_; }
  // The seconds since the frame before.
  static float Delta() { return Get().delta_; }
  static std::int64_t Frame() { return Get().frame_; }

  // Whether a wait that ends at `time` is over. Forgives the rounding in a sum of frame times.
  static bool HasReached(double time) { return Now() >= time - 1e-5; }

  void BeginFrame(float seconds) {
    delta_ = seconds;
    now_ += seconds;
    ++frame_;
  }

 private:
  double now_ = 0;
  float delta_ = 0;
  std::int64_t frame_ = 0;
};

}  // namespace wc
