#pragma once

#include <algorithm>
#include <cmath>

#include "base/geometry.h"
#include "engine/scene/clock.h"

namespace wc {

struct ExpEase {
  // One frame's step toward `target`. A negative `coeff` closes the same share of the way each second at any frame
  // rate.
  static Vec2 Out(Vec2 current, Vec2 target, float coeff) {
    return target + (current - target) * std::min(std::exp(Clock::Delta() * coeff), 1.f);
  }
};

}  // namespace wc
