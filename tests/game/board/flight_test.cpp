/*
 * Flies to a fixed target with frames of different lengths and compares the time taken and the
 * place of landing.
 */
#include "board/controller/flight.h"

#include <gtest/gtest.h>

namespace wc {
namespace {

struct Landing {
  float seconds = 0;
  Vec2 place;
};

Landing Fly(Vec2 target, float frame) {
  Flight flight({.start = {0, 0}, .seconds = 1});
  Landing landing;
  // The limit of 10 s ends the loop for a flight that never lands; the time then fails the checks
  // below.
  for (; !flight.HasLanded() && landing.seconds < 10; landing.seconds += frame) flight.Advance(frame, target);
  landing.place = flight.Position();
  return landing;
}

TEST(Flight, LandsOnItsTargetInTheSameTimeAtAnyFrameRate) {
  for (const Vec2 target : {Vec2{-2, 5}, {3, 0}, {1, -6}, {0, 40}}) {
    const float usual = Fly(target, 1.f / 60).seconds;
    EXPECT_GT(usual, 0.5f);
    EXPECT_LE(usual, 1.05f);
    for (const float frame : {1.f / 240, 1.f / 24, 0.4f}) {
      const Landing landing = Fly(target, frame);
      // Time is counted in whole frames, so a landing may be late by one of them; two usual frames
      // are allowed on top.
      EXPECT_NEAR(landing.seconds, usual, frame + 1.f / 30) << frame;
      EXPECT_NEAR(landing.place.x, target.x, 0.5f) << frame;
      EXPECT_NEAR(landing.place.y, target.y, 0.05f) << frame;
    }
  }
}

}  // namespace
}  // namespace wc
