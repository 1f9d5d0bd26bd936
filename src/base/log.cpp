#include "base/log.h"

#include <fmt/core.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace wc {
namespace {

std::atomic<bool> logEnabled = true;

// Unlike fmt::print this does not throw when stderr is full or closed.
void WriteLine(const std::string& line) { std::fputs(line.c_str(), stderr); }

}  // namespace

void Log(std::string_view line) {
  if (logEnabled) WriteLine(fmt::format("{}\n", line));
}

void SetLogEnabled(bool enabled) { logEnabled = enabled; }

bool IsLogEnabled() { return logEnabled; }

void LogError(std::string_view line) { WriteLine(fmt::format("wildchorus: {}\n", line)); }

void Fatal(std::string_view line) {
  LogError(line);
  std::abort();
}

}  // namespace wc
