#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "render/audio.h"

namespace wc {

// A two-pole state-variable filter, which stays stable while it is retuned.
class Filter {
 public:
  struct Output {
    double low;
    double band;  // unity gain at the centre
    double high;
  };

  void Tune(double hertz, double quality = std::numbers::sqrt2 / 2) {
    gain_ = std::tan(std::numbers::pi * std::min(hertz / kBakedRate, 0.48));
    damping_ = 1 / quality;
    scale_ = 1 / (1 + gain_ * (gain_ + damping_));
  }

  Output Pass(double input) {
    // The offset keeps the state clear of denormal numbers, which are slow, during silence.
    const double high = (input + 1e-18 - (gain_ + damping_) * band_ - low_) * scale_;
    const double band = gain_ * high + band_;
    const double low = gain_ * band + low_;
    band_ = gain_ * high + band;
    low_ = gain_ * band + low;
    return {low, band * damping_, high};
  }

 private:
  double gain_ = 0;
  double damping_ = 0;
  double scale_ = 0;
  double band_ = 0;
  double low_ = 0;
};

}  // namespace wc
