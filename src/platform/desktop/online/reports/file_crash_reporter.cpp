/*
 * Installs a process-wide terminate handler that writes the time and cause of the end to a file,
 * then passes the cause to Fatal. The handler is a static function and finds its file and calendar
 * through the active reporter, which must therefore outlive its time as the active one; the
 * destructor puts the former handler back.
 */
#include "platform/desktop/online/reports/file_crash_reporter.h"

#include <fmt/core.h>
#include <unistd.h>

#include <cerrno>

#include "base/log.h"
#include "platform/desktop/online/time_text.h"
#include "platform/files.h"

namespace wc {
namespace {

std::string CauseOfTermination() try {
  // Rethrowing is the way to learn the type of an exception held by pointer; the handlers below
  // then sort it.
  if (const std::exception_ptr exception = std::current_exception()) std::rethrow_exception(exception);
  return "terminated without an exception";
} catch (const std::exception& exception) {
  return fmt::format("uncaught exception: {}", exception.what());
} catch (...) {
  return "uncaught exception of an unknown kind";
}

}  // namespace

FileCrashReporter::FileCrashReporter(std::filesystem::path file, const Calendar& calendar)
    : file_(std::move(file)), calendar_(calendar) {}

FileCrashReporter::~FileCrashReporter() {
  // A reporter that another has replaced leaves the handler alone.
  if (active_ != this) return;
  std::set_terminate(formerHandler_);
  active_ = nullptr;
}

std::error_code FileCrashReporter::CheckDependencies() {
  std::error_code error;
  std::filesystem::create_directories(file_.parent_path(), error);
  // An existing folder passes the step above even if it cannot be written to.
  if (!error && access(file_.parent_path().c_str(), W_OK) != 0) error.assign(errno, std::generic_category());
  return error;
}

void FileCrashReporter::ReportUncaughtExceptionsAsFatal() {
  // Saved only when no reporter is active, or OnTerminate would be stored as its own predecessor.
  if (!active_) formerHandler_ = std::set_terminate(OnTerminate);
  active_ = this;
}

void FileCrashReporter::OnTerminate() {
  const std::string cause = CauseOfTermination();
  WriteFileSafely(active_->file_, fmt::format("{} {}\n", FormatTime(active_->calendar_.Now()), cause));
  Fatal(cause);
}

}  // namespace wc
