// Preloaded into a program, it makes every look at, opening, renaming and making of a file below $SLOW_FOLDER take
// $SLOW_MS milliseconds first, as on a network drive that is far away, or one that has stalled. The first delay makes
// the file $SLOW_MARK, when that is set, for a test that must know when the program has reached the drive.

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdlib>
#include <cstring>

namespace {

template <typename Function>
Function* Next(const char* name) {
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

void Mark() {
  static const char* const mark = std::getenv("SLOW_MARK");
  static auto* const open = Next<int(const char*, int, ...)>("open");
  if (mark) close(open(mark, O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
}

void Delay(const char* path) {
  static const char* const folder = std::getenv("SLOW_FOLDER");
  static const int milliseconds = std::atoi(std::getenv("SLOW_MS") ? std::getenv("SLOW_MS") : "0");
  if (!folder || !path || std::strncmp(path, folder, std::strlen(folder)) != 0) return;
  Mark();
  usleep(milliseconds * 1000);
}

mode_t ModeOf(int flags, va_list arguments) { return flags & (O_CREAT | O_TMPFILE) ? va_arg(arguments, mode_t) : 0; }

}  // namespace

extern "C" {

int open(const char* path, int flags, ...) {
  va_list arguments;
  va_start(arguments, flags);
  const mode_t mode = ModeOf(flags, arguments);
  va_end(arguments);
  Delay(path);
  static auto* const next = Next<int(const char*, int, ...)>("open");
  return next(path, flags, mode);
}

int rename(const char* from, const char* to) {
  Delay(to);
  static auto* const next = Next<int(const char*, const char*)>("rename");
  return next(from, to);
}

int mkdir(const char* path, mode_t mode) {
  Delay(path);
  static auto* const next = Next<int(const char*, mode_t)>("mkdir");
  return next(path, mode);
}

int stat(const char* path, struct stat* status) {
  Delay(path);
  static auto* const next = Next<int(const char*, struct stat*)>("stat");
  return next(path, status);
}

}  // extern "C"
