#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace wc {

// Whole seconds in UTC, as in "2026-03-01T09:30:00Z".
std::string FormatTime(std::chrono::system_clock::time_point time);
std::optional<std::chrono::system_clock::time_point> ParseTime(const std::string& text);

}  // namespace wc
