#pragma once

#include <chrono>
#include <optional>

#include "base/current.h"

namespace wc {

// How long the drawing of one frame may spend on pictures and texts that it has not shown before. What does not fit
// appears a frame or two later. Without a limit every picture is complete.
class FrameBudget : public Current<FrameBudget> {
 public:
  using Time = std::chrono::steady_clock::time_point;

  void Limit(std::chrono::milliseconds limit) { limit_ = limit; }
  void BeginFrame() {
    if (limit_) deadline_ = std::chrono::steady_clock::now() + *limit_;
  }

  const std::optional<Time>& deadline() const { return deadline_; }
  bool IsSpent() const { return deadline_ && std::chrono::steady_clock::now() > *deadline_; }

 private:
  std::optional<std::chrono::milliseconds> limit_;
  std::optional<Time> deadline_;
};

}  // namespace wc
