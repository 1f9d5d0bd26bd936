#pragma once

#include <chrono>
#include <functional>

namespace wc {

// Holds the main loop to 60 frames a second by sleeping.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  // A shade under a sixtieth of a second, so that on a 60 Hz screen the vertical sync sets the pace and no sleep
  // makes a frame miss it.
  static constexpr std::chrono::microseconds kPeriod{16'550};
  // After a stall or a suspend the game goes on where it was.
  static constexpr float kLongestFrame = 1.f / 3;

  FramePacer();
  FramePacer(std::function<Clock::time_point()> now, std::function<void(Clock::time_point)> sleepUntil);

  // Returns when the next frame is due, with the seconds since the last one.
  float WaitForFrame();
  // Holds the loop in `wait`, which returns early when input comes. That time is no stall: the next frame counts it
  // in full, and is due as soon as the wait ends.
  void Rest(const std::function<void()>& wait);

 private:
  std::function<Clock::time_point()> now_;
  std::function<void(Clock::time_point)> sleepUntil_;
  Clock::time_point lastFrame_;
  Clock::time_point due_;
  std::chrono::duration<float> rested_{0};
};

}  // namespace wc
