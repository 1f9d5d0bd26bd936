#pragma once

#include "base/geometry.h"

namespace wc {

// One step of a flight: it winds back a little, then closes in on `to`, which it gives once `time` has passed.
Vec2 EaseInBack(Vec2 from, Vec2 to, float progressTime, float time);

// The way of a collected thing from the board to the head-up display. Each step eases from where the last one ended,
// so the steps have a fixed length: the way and its time are then the same at every frame rate.
class Flight {
 public:
  struct Plan {
    Vec2 start;
    float seconds;  // by which it has landed, wherever the target has gone
    float startScale = 1;
    float endScale = 1;
  };

  explicit Flight(const Plan& plan);

  void Advance(float seconds, Vec2 target);

  bool HasLanded() const { return hasLanded_; }
  Vec2 Position() const;
  float Scale() const { return scale_; }

 private:
  void Step(Vec2 target);

  Plan plan_;
  Vec2 before_;  // the last step went from here to `position_`
  Vec2 position_;
  float scale_;
  float elapsed_ = 0;
  float stepped_ = 0;
  bool hasLanded_ = false;
};

}  // namespace wc
