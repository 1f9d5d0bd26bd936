#pragma once

#include <array>
#include <atomic>

namespace wc {

// Hands the newest value from one thread to another. Neither ever waits; a value that is overtaken is never seen.
template <typename T>
class Mailbox {
 public:
  void Post(const T& value) {
    slots_[writing_] = value;
    writing_ = spare_.exchange(writing_ | kUnread, std::memory_order_acq_rel) & ~kUnread;
  }

  // The value posted since the last call, valid until the next call; null when there is none.
  const T* Take() {
    if ((spare_.load(std::memory_order_relaxed) & kUnread) == 0) return nullptr;
    reading_ = spare_.exchange(reading_, std::memory_order_acq_rel) & ~kUnread;
    return &slots_[reading_];
  }

 private:
  static constexpr int kUnread = 4;

  std::array<T, 3> slots_{};
  int writing_ = 0;
  int reading_ = 1;
  std::atomic<int> spare_ = 2;
};

}  // namespace wc
