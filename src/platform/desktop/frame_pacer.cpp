#include "platform/desktop/frame_pacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace wc {

FramePacer::FramePacer()
    : FramePacer(Clock::now, [](Clock::time_point time) { std::this_thread::sleep_until(time); }) {}

FramePacer::FramePacer(std::function<Clock::time_point()> now, std::function<void(Clock::time_point)> sleepUntil)
    : now_(std::move(now)), sleepUntil_(std::move(sleepUntil)), lastFrame_(now_()), due_(lastFrame_) {}

float FramePacer::WaitForFrame() {
  // Counting from the time that was due keeps oversleeping from adding up; a late frame is not caught up with.
  due_ = std::max(due_ + kPeriod, now_());
  sleepUntil_(due_);

  const Clock::time_point now = now_();
  const std::chrono::duration<float> elapsed = now - std::exchange(lastFrame_, now);
  return std::min(elapsed.count(), kLongestFrame + std::exchange(rested_, {}).count());
}

void FramePacer::Rest(const std::function<void()>& wait) {
  const Clock::time_point start = now_();
  wait();
  rested_ += now_() - start;
}

}  // namespace wc
