#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace wc {

// The whole file, or nothing when it is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

enum class Durability {
  kFlushed,  // on the disk before it replaces the old file: survives a power cut
  kCached,   // for files written many times a second: survives a crash of the game
};

// The one way to write a file: under a temporary name, then renamed, so that a reader finds the old file or the new
// one and never a part. Makes missing folders. A failure leaves the old file intact, is reported on stderr (the same
// failure in the same folder only once in a row) and gives false.
bool WriteFileSafely(const std::filesystem::path& path, std::string_view bytes,
                     Durability durability = Durability::kFlushed);

// Renames a damaged file to a name that replaces no earlier one, and says so on stderr.
bool MoveAside(const std::filesystem::path& path);

// True when the file is gone afterwards.
bool DeleteFile(const std::filesystem::path& path);

}  // namespace wc
