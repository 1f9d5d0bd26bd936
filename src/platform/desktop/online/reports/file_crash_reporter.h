#pragma once

#include <exception>
#include <filesystem>

#include "platform/calendar.h"
#include "platform/online/crash_reporter.h"

namespace wc {

// Keeps the time and the message of the latest uncaught exception in a file.
class FileCrashReporter : public CrashReporter {
 public:
  FileCrashReporter(std::filesystem::path file, const Calendar& calendar);
  ~FileCrashReporter() override;

  std::error_code CheckDependencies() override;
  void ReportUncaughtExceptionsAsFatal() override;

 private:
  [[noreturn]] static void OnTerminate();

  // The process has one terminate handler, so one reporter at a time holds it.
  static inline FileCrashReporter* active_ = nullptr;
  static inline std::terminate_handler formerHandler_ = nullptr;

  std::filesystem::path file_;
  const Calendar& calendar_;
};

}  // namespace wc
