/*
 * Turns a share of time into a share of the way; several out curves are in curves run backwards,
 * and the elastic one and the punch share a damped sine.
 */
#include "engine/motion/ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace wc {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float InBack(float t) {
  constexpr float kOvershoot = 1.70158f;
  // Dips below 0 on the way: at 0.5 it gives about -0.088.
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// A fall and three ever smaller hops, each a parabola.
float OutBounce(float t) {
  const float x = t * 2.75f;
  // The hops meet at 1: at x = 1 the second gives 0.25 + 0.75, and at x = 2.75 the last gives
  // 0.015625 + 0.984375.
  const auto hop = [x](float middle, float lowest) { return (x - middle) * (x - middle) + lowest; };
  if (x < 1) return hop(0, 0);
  if (x < 2) return hop(1.5f, 0.75f);
  return x < 2.5f ? hop(2.25f, 0.9375f) : hop(2.625f, 0.984375f);
}

float DampedSwing(float t, float phase) {
  // Cut to 0 at the end, where the swing could still have a 1024th of its size.
  return t >= 1 ? 0 : std::exp2(-10 * t) * std::sin(t * 2 * kPi / 0.3f + phase);
}

}  // namespace

float Eased(Ease ease, float t) {
  t = std::clamp(t, 0.f, 1.f);
  const float left = 1 - t;
  switch (ease) {
    case Ease::kLinear:
      return t;
    case Ease::kStep:
      return std::floor(t);
    case Ease::kInQuad:
      return t * t;
    case Ease::kOutQuad:
      return 1 - left * left;
    case Ease::kInOutQuad:
      return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
    case Ease::kInCubic:
      return t * t * t;
    case Ease::kOutCubic:
      return 1 - left * left * left;
    case Ease::kInOutSine:
      return (1 - std::cos(t * kPi)) / 2;
    case Ease::kInBack:
      return t >= 1 ? 1 : InBack(t);
    case Ease::kOutBack:
      return 1 - InBack(left);
    case Ease::kOutElastic:
      // The quarter turn back makes this begin at 1 - 1 = 0.
      return 1 + DampedSwing(t, -kPi / 2);
    case Ease::kOutBounce:
      return OutBounce(t);
    case Ease::kPunch:
      return DampedSwing(t, 0);
  }
  return t;
}

}  // namespace wc
