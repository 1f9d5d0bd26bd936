/*
 * Maps a whole file read-only into memory and unmaps it on destruction; a failure at any step
 * leaves the view empty.
 */
#include "engine/audio/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace wc {

MappedFile::MappedFile(const std::filesystem::path& path) {
  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return;
  const off_t size = lseek(file, 0, SEEK_END);
  // mmap refuses a length of 0, so an empty file takes the failure path.
  void* start = size > 0 ? mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file, 0) : MAP_FAILED;
  // The mapping stays valid without the descriptor.
  close(file);
  if (start == MAP_FAILED) return;
  madvise(start, size, MADV_WILLNEED);
  bytes_ = {static_cast<const char*>(start), static_cast<std::size_t>(size)};
}

MappedFile::~MappedFile() {
  if (!bytes_.empty()) munmap(const_cast<char*>(bytes_.data()), bytes_.size());
}

}  // namespace wc
