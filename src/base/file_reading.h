#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace wc {

// Far above any stage, table or picture of the game, and small enough that a mistaken file cannot fill the memory.
inline constexpr std::uintmax_t kMostFileBytes = 64 << 20;

// A file's bytes, or why there are none.
struct FileContents {
  std::optional<std::string> bytes;
  std::string fault;  // such as "cannot be read: it is not a regular file"
};

// The one way to read a whole file. A pipe or a device in the file's place neither stalls the reader nor fills its
// memory: only a regular file of at most kMostFileBytes is read.
FileContents ReadWholeFile(const std::filesystem::path& path);

}  // namespace wc
