#include "base/log.h"

#include <fmt/core.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "base/log_file.h"

namespace wc {
namespace {

std::atomic<bool> logEnabled = true;
std::mutex copyMutex;  // lines come from workers too
LogFile* copy = nullptr;

// Unlike fmt::print this does not throw when stderr is full or closed.
void WriteLine(const std::string& line) {
  std::fputs(line.c_str(), stderr);
  const std::scoped_lock lock(copyMutex);
  if (copy) copy->Append(line);
}

}  // namespace

void CopyLogTo(LogFile* file) {
  const std::scoped_lock lock(copyMutex);
  copy = file;
}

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
