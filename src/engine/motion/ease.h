#pragma once

namespace wc {

enum class Ease {
  kLinear,
  kStep,  // stays at the start and jumps at the end
  kInQuad,
  kOutQuad,
  kInOutQuad,
  kInCubic,
  kOutCubic,
  kInOutSine,
  kInBack,   // winds up first
  kOutBack,  // overshoots and settles
  kOutElastic,
  kOutBounce,
  kPunch,  // a spike toward the end that swings back to the start
};

// How far along the way a motion is when the share `t` of its time, 0 to 1, has passed.
float Eased(Ease ease, float t);

}  // namespace wc
