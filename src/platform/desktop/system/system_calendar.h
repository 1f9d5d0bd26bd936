/*
 * Reads the system clock afresh at each call, so clock adjustments show.
 */
#pragma once

#include "platform/calendar.h"

namespace wc {

class SystemCalendar : public Calendar {
 public:
  std::chrono::system_clock::time_point Now() const override { return std::chrono::system_clock::now(); }
};

}  // namespace wc
