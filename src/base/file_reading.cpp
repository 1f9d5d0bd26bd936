/*
 * Reads a whole regular file into a string, or says in words why it could not. The file is opened
 * first and then examined through its descriptor, so the checks and the reading concern the same
 * file even if the path is replaced meanwhile.
 */
#include "base/file_reading.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace wc {
namespace {

FileContents Fault(std::string_view why) { return {std::nullopt, fmt::format("cannot be read: {}", why)}; }

FileContents SystemFault(int error) {
  return Fault(error == ENOENT ? "it does not exist" : std::generic_category().message(error));
}

FileContents ReadOpen(int file) {
  struct stat status;
  if (fstat(file, &status) != 0) return SystemFault(errno);
  if (!S_ISREG(status.st_mode)) return Fault("it is not a regular file");
  // Checked before the buffer is allocated, so an oversized file costs no memory.
  if (static_cast<std::uintmax_t>(status.st_size) > kMostFileBytes) {
    return Fault(fmt::format("it is larger than {} MB", kMostFileBytes >> 20));
  }

  std::string bytes(status.st_size, '\0');
  std::size_t filled = 0;
  // One read may deliver less than asked, so this goes on until the buffer is full. An interrupted
  // call changes neither size and is simply tried again.
  while (filled < bytes.size()) {
    const ssize_t count = read(file, bytes.data() + filled, bytes.size() - filled);
    if (count < 0 && errno != EINTR) return SystemFault(errno);
    if (count == 0) bytes.resize(filled);  // it was cut short meanwhile
    if (count > 0) filled += count;
  }
  return {std::move(bytes), ""};
}

}  // namespace

FileContents ReadWholeFile(const std::filesystem::path& path) {
  // Without O_NONBLOCK, opening a pipe would wait for a writer.
  const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (file < 0) return SystemFault(errno);
  FileContents contents = ReadOpen(file);
  close(file);
  return contents;
}

}  // namespace wc
