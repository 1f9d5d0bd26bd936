/*
 * Samples a track, which needs at least one key, holding its end values outside them.
 */
#include "engine/motion/animation.h"

#include <algorithm>
#include <cmath>

namespace wc {

float Track::ValueAt(float time) const {
  const auto after = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
  if (after == keys.begin()) return after->value;
  const Keyframe& before = *(after - 1);
  if (after == keys.end()) return before.value;
  // Here `before.time <= time < after->time`, so the divisor is above zero.
  return std::lerp(before.value, after->value, Eased(after->ease, (time - before.time) / (after->time - before.time)));
}

}  // namespace wc
