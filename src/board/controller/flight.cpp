/*
 * Moves a thing towards a target that may itself move, in fixed steps of a sixtieth of a second.
 * Advance takes steps until they have caught up with the elapsed time, and Position then goes back
 * along the last step by as much as they ran ahead.
 */
#include "board/controller/flight.h"

#include <algorithm>
#include <cmath>

namespace wc {
namespace {

constexpr float kStepSeconds = 1.f / 60;
constexpr float kLandingHeight = 0.05f;
constexpr float kLandingWidth = 0.5f;

constexpr float kFullOvershoot = 0.765711f;
constexpr float kRiseWithoutOvershoot = 28;

}  // namespace

Vec2 EaseInBack(Vec2 from, Vec2 to, float progressTime, float time) {
  const float t = std::clamp(progressTime / time, 0.f, 1.f);
  if (t == 1) return to;
  // The wind-back shrinks with the climb: a target 14 higher gets half of it, one 28 or more
  // higher none, and one level or below all of it.
  const float s = kFullOvershoot * (1 - std::clamp((to.y - from.y) / kRiseWithoutOvershoot, 0.f, 1.f));
  return from + (to - from) * Vec2{t * t * t * t, t * t * ((s + 1) * t - s)};
}

Flight::Flight(const Plan& plan) : plan_(plan), before_(plan.start), position_(plan.start), scale_(plan.startScale) {}

void Flight::Advance(float seconds, Vec2 target) {
  elapsed_ += seconds;
  while (!hasLanded_ && stepped_ < elapsed_) Step(target);
}

void Flight::Step(Vec2 target) {
  const Vec2 left = target - position_;
  // Judged before this step moves. When the time has run out, the step is still taken and sets the
  // position exactly to the target.
  hasLanded_ = stepped_ >= plan_.seconds || (std::abs(left.y) < kLandingHeight && std::abs(left.x) < kLandingWidth);
  stepped_ += kStepSeconds;
  before_ = position_;
  position_ = EaseInBack(position_, target, stepped_, plan_.seconds);
  scale_ = std::lerp(scale_, plan_.endScale, std::min(stepped_ / plan_.seconds, 1.f));
}

// After 0.02 seconds two steps are done, about 0.0133 too far, so the result lies 0.8 of the last
// step back.
Vec2 Flight::Position() const { return Lerp(position_, before_, std::max(stepped_ - elapsed_, 0.f) / kStepSeconds); }

}  // namespace wc
