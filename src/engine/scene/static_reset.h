#pragma once

namespace wc {

// Static state of the game lasts for one run of the application, and tests run many in one process. Beside such state
// stands a `const StaticReset reset([] { ... });` that gives it its starting values again when a run has ended.
class StaticReset {
 public:
  explicit StaticReset(void (*reset)()) : reset_(reset), next_(first_) { first_ = this; }

  static void RunAll() {
    for (const StaticReset* each = first_; each; each = each->next_) each->reset_();
  }

 private:
  static inline constinit const StaticReset* first_ = nullptr;
  void (*reset_)();
  const StaticReset* next_;
};

}  // namespace wc
