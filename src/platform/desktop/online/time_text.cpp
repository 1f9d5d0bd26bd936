/*
 * Converts between clock times and one fixed UTC text form, dropping fractions of a second.
 */
#include "platform/desktop/online/time_text.h"

#include <ctime>

namespace wc {
namespace {

using Clock = std::chrono::system_clock;

constexpr const char* kFormat = "%Y-%m-%dT%H:%M:%SZ";

}  // namespace

std::string FormatTime(Clock::time_point time) {
  const std::time_t seconds = Clock::to_time_t(time);
  std::tm fields{};
  char text[32];
  return {text, std::strftime(text, sizeof text, kFormat, gmtime_r(&seconds, &fields))};
}

std::optional<Clock::time_point> ParseTime(const std::string& text) {
  std::tm fields{};
  // The end must be reached exactly: null on a mismatch and a pointer short of trailing text both
  // fail, as with "2026-03-01T09:30:00Zx".
  if (strptime(text.c_str(), kFormat, &fields) != text.c_str() + text.size()) return std::nullopt;
  const std::time_t seconds = timegm(&fields);
  // Refuses times before 1970, which include timegm's -1 for failure, and those too late for the
  // clock's range.
  if (seconds < 0 || seconds > Clock::to_time_t(Clock::time_point::max())) return std::nullopt;
  return Clock::from_time_t(seconds);
}

}  // namespace wc
