#pragma once

#include <chrono>
#include <string>

namespace wc {

struct Notification {
  int identifier = 0;
  std::chrono::seconds delay{0};
  std::string title;
  std::string text;

  bool operator==(const Notification&) const = default;
};

// Reminders that the system shows outside the game. They outlast the process.
class Notifications {
 public:
  virtual ~Notifications() = default;

  // Replaces an earlier one of the same identifier.
  virtual void Schedule(const Notification& notification) = 0;
  virtual void Cancel(int identifier) = 0;

  // Once a frame, also while minimised: shows what has fallen due.
  virtual void Update() = 0;
};

}  // namespace wc
