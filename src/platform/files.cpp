#include "platform/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#include "base/file_reading.h"
#include "base/log.h"

namespace wc {
namespace {

namespace fs = std::filesystem;

class Descriptor {
 public:
  Descriptor(const fs::path& path, int flags) : number_(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { Close(); }

  bool IsOpen() const { return number_ >= 0; }
  int number() const { return number_; }
  bool Close() { return !IsOpen() || close(std::exchange(number_, -1)) == 0; }

 private:
  int number_;
};

std::error_code LastError() { return {errno, std::generic_category()}; }

std::error_code WriteNewFile(const fs::path& path, std::string_view bytes, Durability durability) {
  Descriptor file(path, O_WRONLY | O_CREAT | O_EXCL);
  if (!file.IsOpen()) return LastError();
  while (!bytes.empty()) {
    const ssize_t written = write(file.number(), bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return LastError();
    if (written > 0) bytes.remove_prefix(written);
  }
  if (durability == Durability::kFlushed && fsync(file.number()) != 0) return LastError();
  return file.Close() ? std::error_code() : LastError();
}

// Another program may hold the folder's lock, say a sync client or a drive that has stalled: the game waits for it a
// second at most. A folder that offers no lock at all is written unguarded, as a lone writer would.
bool LockFolder(const Descriptor& folder) {
  constexpr auto kLongestWait = std::chrono::seconds(1);
  constexpr auto kPause = std::chrono::milliseconds(5);
  const auto end = std::chrono::steady_clock::now() + kLongestWait;
  while (flock(folder.number(), LOCK_EX | LOCK_NB) != 0) {
    if (errno != EWOULDBLOCK && errno != EINTR) return true;
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(kPause);
  }
  return true;
}

enum class Found {
  kNothing,
  kRegularFile,
  kOther,    // a folder, a pipe, a device, a loop of links
  kUnknown,  // cannot be looked at, which what is done there then reports
};

// What stands at a path itself, a link not followed.
Found WhatIsAt(const fs::path& path) {
  struct stat status;
  if (lstat(path.c_str(), &status) != 0) return errno == ENOENT || errno == ENOTDIR ? Found::kNothing : Found::kUnknown;
  return S_ISREG(status.st_mode) ? Found::kRegularFile : Found::kOther;
}

std::error_code Replace(const fs::path& folder, const fs::path& path, std::string_view bytes, Durability durability,
                        bool makeFolder) {
  std::error_code error;
  if (makeFolder) fs::create_directories(folder, error);
  if (error) return error;

  // A file has one temporary name, so what a killed run left is cleared by the next write. The lock keeps two
  // writers from using that name at once.
  const Descriptor lock(folder, O_RDONLY | O_DIRECTORY);
  if (!LockFolder(lock)) return std::make_error_code(std::errc::device_or_resource_busy);
  const fs::path temporary = folder / fmt::format(".{}.tmp", path.filename().string());
  if (WhatIsAt(temporary) == Found::kRegularFile) unlink(temporary.c_str());

  error = WriteNewFile(temporary, bytes, durability);
  if (!error && rename(temporary.c_str(), path.c_str()) != 0) error = LastError();
  if (error) {
    if (WhatIsAt(temporary) == Found::kRegularFile) unlink(temporary.c_str());
  } else if (durability == Durability::kFlushed) {
    fsync(lock.number());  // makes the new name last; not every file system offers this
  }
  return error;
}

// Where the bytes behind a path live. A symbolic link, perhaps into a synced folder, is followed to its last target:
// that is the file to replace, so that the link stays. A loop of links ends where it started.
fs::path FinalTarget(const fs::path& path) {
  constexpr int kMaxLinks = 40;  // as the system itself follows
  fs::path current = path;
  for (int link = 0; link < kMaxLinks; ++link) {
    std::error_code notALink;
    const fs::path target = fs::read_symlink(current, notALink);
    if (notALink) return current;
    current = target.is_absolute() ? target : current.parent_path() / target;
  }
  return path;
}

// Notes how the latest write in a folder ended, and tells whether the one before it ended otherwise.
bool OutcomeChanged(const fs::path& folder, std::error_code outcome) {
  static std::mutex mutex;
  static std::map<fs::path, std::error_code> latest;
  const std::lock_guard guard(mutex);
  return std::exchange(latest[folder], outcome) != outcome;
}

class NotARegularFileCategory : public std::error_category {
 public:
  const char* name() const noexcept override { return "files"; }
  std::string message(int) const override { return "it is not a regular file, and the game leaves it alone"; }
};

// Where the n-th damaged file of that name is kept.
fs::path AsideName(const fs::path& path, int number) {
  return number == 1 ? fs::path(path.string() + ".damaged")
                     : fs::path(fmt::format("{}.damaged-{}", path.string(), number));
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path) { return ReadWholeFile(path).bytes; }

bool WriteFileSafely(const fs::path& path, std::string_view bytes, Durability durability) {
  return !TryWriteFileSafely(path, bytes, durability);
}

std::error_code TryWriteFileSafely(const fs::path& path, std::string_view bytes, Durability durability) {
  // A link's target is written beside itself, and its folder is not made: it may be a drive that is not there.
  const fs::path target = FinalTarget(path);
  const fs::path folder = target.has_parent_path() ? target.parent_path() : ".";
  const std::error_code error = WhatIsAt(target) == Found::kOther
                                    ? NotARegularFile()
                                    : Replace(folder, target, bytes, durability, /*makeFolder=*/target == path);
  if (OutcomeChanged(folder, error) && error) {
    LogError(fmt::format("cannot write {}: {}", path.string(), error.message()));
  }
  return error;
}

std::optional<fs::path> MoveAside(const fs::path& path) {
  const fs::path target = FinalTarget(path);
  const Found found = WhatIsAt(target);
  if (found == Found::kOther)
    LogError(fmt::format("{} is damaged, but {}", path.string(), NotARegularFile().message()));
  if (found == Found::kOther || found == Found::kNothing) return std::nullopt;
  std::error_code error;
  fs::path aside = AsideName(target, 1);
  for (int number = 2; fs::exists(fs::symlink_status(aside, error)); ++number) aside = AsideName(target, number);
  fs::rename(target, aside, error);
  LogError(error ? fmt::format("{} is damaged and cannot be moved aside: {}", path.string(), error.message())
                 : fmt::format("{} is damaged; it is kept as {}", path.string(), aside.filename().string()));
  if (error) return std::nullopt;
  return aside;
}

// Beside the path itself, so that a link into someone else's folder adds nothing there.
std::optional<KeptCopy> KeepCopy(const fs::path& path, std::string_view bytes) {
  std::error_code error;
  fs::path aside = AsideName(path, 1);
  for (int number = 2; fs::exists(fs::symlink_status(aside, error)); aside = AsideName(path, number++)) {
    if (ReadFile(aside) == bytes) return KeptCopy{aside, false};
  }
  if (!WriteFileSafely(aside, bytes)) return std::nullopt;
  return KeptCopy{aside, true};
}

bool DeleteFile(const fs::path& path) {
  const fs::path target = FinalTarget(path);
  switch (WhatIsAt(target)) {
    case Found::kNothing:
      return true;
    case Found::kRegularFile:
      return unlink(target.c_str()) == 0 || errno == ENOENT;
    case Found::kOther:
    case Found::kUnknown:
      return false;
  }
  return false;
}

bool IsMissing(const fs::path& path) { return WhatIsAt(FinalTarget(path)) == Found::kNothing; }

bool IsRegularFile(const fs::path& path) { return WhatIsAt(FinalTarget(path)) == Found::kRegularFile; }

std::error_code NotARegularFile() {
  static const NotARegularFileCategory category;
  return {1, category};
}

}  // namespace wc
