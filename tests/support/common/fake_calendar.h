#pragma once

#include "platform/calendar.h"

namespace wc {

// Stands still until it is moved.
class FakeCalendar : public Calendar {
 public:
  std::chrono::system_clock::time_point Now() const override { return now; }

  std::chrono::system_clock::time_point now = std::chrono::sys_days(std::chrono::year(2026) / 3 / 1);
};

}  // namespace wc
