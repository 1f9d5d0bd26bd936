/*
 * Runs the frame pacer on a made-up clock, so that hours pass at once and the sums are exact.
 */
#include "platform/desktop/frame_pacer.h"

#include <gtest/gtest.h>

namespace wc {
namespace {

using namespace std::chrono_literals;

class Pacing : public testing::Test {
 protected:
  FramePacer::Clock::time_point now;
  // The pacer gets this clock and a sleep that returns at once for a time already past and
  // otherwise wakes 1 ms late.
  FramePacer pacer{[this] { return now; },
                   [this](auto time) {
                     if (time > now) now = time + 1ms;  // sleeps run over
                   }};
};

TEST_F(Pacing, QuickFramesComeSixtyASecond) {
  float seconds = 0;
  for (int frame = 0; frame < 600; ++frame) {
    now += 3ms;
    seconds += pacer.WaitForFrame();
  }
  // 600 frames at sixty a second are 10 seconds.
  EXPECT_NEAR(seconds, 10, 0.1);
}

TEST_F(Pacing, NoRefreshOfASixtyHertzScreenIsMissed) {
  constexpr auto kRefresh = 16'650us;
  for (int frame = 1; frame < 2000; ++frame) {
    now += 10ms;
    const FramePacer::Clock::time_point sync(frame * kRefresh);
    // Of 16.65 ms the work takes 10, so the wait, with its late waking, may use at most 6.65.
    ASSERT_LE(now, sync) << frame;
    now = sync;
    pacer.WaitForFrame();
  }
}

TEST_F(Pacing, AStallIsNeitherPlayedThroughNorCaughtUpWith) {
  now += 1h;
  EXPECT_EQ(pacer.WaitForFrame(), FramePacer::kLongestFrame);
  // The next frame has its usual length; a pacer that caught up would hurry it.
  EXPECT_GT(pacer.WaitForFrame(), 0.016);
}

TEST_F(Pacing, ARestCountsInFullAndTheFrameAfterItIsDueAtOnce) {
  pacer.WaitForFrame();
  pacer.Rest([this] { now += 2s; });
  const FramePacer::Clock::time_point wokenUp = now;
  EXPECT_NEAR(pacer.WaitForFrame(), 2, 0.001);
  // The clock has not moved, so there was no sleep.
  EXPECT_EQ(now, wokenUp);
  now += 1h;
  EXPECT_EQ(pacer.WaitForFrame(), FramePacer::kLongestFrame) << "a later stall is cut short again";
}

}  // namespace
}  // namespace wc
