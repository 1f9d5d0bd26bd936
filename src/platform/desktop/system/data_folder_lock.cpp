#include "platform/desktop/system/data_folder_lock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <system_error>
#include <utility>

#include "base/log.h"

namespace wc {
namespace {

std::string ErrorText() {
  return errno == ELOOP ? "it is a link, which the game does not follow" : std::generic_category().message(errno);
}

bool operator==(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

// A call is a new change time of the file, which the holder alone sets otherwise.
timespec ChangeTime(int file) {
  struct stat status {};
  fstat(file, &status);
  return status.st_mtim;
}

bool IsOwnFile(int file) {
  struct stat status {};
  return fstat(file, &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink == 1;
}

}  // namespace

DataFolderLock::DataFolderLock(const std::filesystem::path& dataFolder) {
  std::error_code ignored;
  std::filesystem::create_directories(dataFolder, ignored);
  const std::filesystem::path path = dataFolder / "running.lock";
  // Only the game's own lock file is used: a link, a folder, a pipe or a file that is linked from elsewhere in its
  // place is someone else's, and is neither followed nor written.
  file_ = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  const std::string fault = file_ < 0 ? ErrorText() : IsOwnFile(file_) ? "" : "it is not the game's own file";
  if (!fault.empty() || flock(file_, LOCK_EX | LOCK_NB) != 0) {
    isHeldElsewhere_ = fault.empty() && errno == EWOULDBLOCK;
    if (!isHeldElsewhere_) {
      problem_ = fmt::format("cannot lock {}, so another copy could play too: {}", path.string(),
                             fault.empty() ? ErrorText() : fault);
    }
    if (!fault.empty() && file_ >= 0) close(std::exchange(file_, -1));
    return;
  }
  isHeld_ = true;
  const std::string processId = fmt::format("{}\n", getpid());
  if (ftruncate(file_, 0) != 0 || pwrite(file_, processId.data(), processId.size(), 0) < 0) {
    LogError(fmt::format("cannot write {}: {}", path.string(), ErrorText()));
  }
  lastCall_ = ChangeTime(file_);
}

DataFolderLock::~DataFolderLock() {
  if (file_ >= 0) close(file_);
}

int DataFolderLock::HolderProcessId() const {
  char text[16] = {};
  const ssize_t length = file_ >= 0 ? pread(file_, text, sizeof text, 0) : -1;
  int processId = 0;
  if (length > 0) std::from_chars(text, text + length, processId);
  return processId;
}

void DataFolderLock::CallHolder() {
  if (isHeldElsewhere_) futimens(file_, nullptr);
}

bool DataFolderLock::TakeCall() {
  if (!isHeld_) return false;
  const timespec changed = ChangeTime(file_);
  if (changed == lastCall_) return false;
  lastCall_ = changed;
  return true;
}

}  // namespace wc
