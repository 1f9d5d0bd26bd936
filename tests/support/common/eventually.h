#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace wc {

// Waits in real time for another thread or process. The limit is generous: only a failing test reaches it.
inline bool Eventually(const std::function<bool()>& condition) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(90);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > limit) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

}  // namespace wc
