#pragma once

#include <system_error>

namespace wc {

class CrashReporter {
 public:
  virtual ~CrashReporter() = default;

  // No error when a report could be kept.
  virtual std::error_code CheckDependencies() = 0;

  // From now on an uncaught exception leaves a report before it ends the program.
  virtual void ReportUncaughtExceptionsAsFatal() = 0;
};

}  // namespace wc
