#pragma once

#include <chrono>

namespace wc {

// The wall clock. Local dates follow the process's time zone.
class Calendar {
 public:
  virtual ~Calendar() = default;
  virtual std::chrono::system_clock::time_point Now() const = 0;
};

}  // namespace wc
