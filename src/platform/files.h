#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace wc {

// The whole file, or nothing when it is missing or cannot be read (see ReadWholeFile for why).
std::optional<std::string> ReadFile(const std::filesystem::path& path);

enum class Durability {
  kFlushed,  // on the disk before it replaces the old file: survives a power cut
  kCached,   // for files written many times a second: survives a crash of the game
};

// The one way to write a file: under a temporary name, then renamed, so that a reader finds the old file or the new
// one and never a part. Makes missing folders. A failure leaves the old file intact, is reported on stderr (the same
// failure in the same folder only once in a row) and gives false.
//
// All that follows acts on a symbolic link's final target, beside it, and keeps the link: a file that the player has
// linked into a synced folder goes on changing there. The folder of a link's target is never made.
bool WriteFileSafely(const std::filesystem::path& path, std::string_view bytes,
                     Durability durability = Durability::kFlushed);
// The same, telling why it failed: no error when the file was written.
std::error_code TryWriteFileSafely(const std::filesystem::path& path, std::string_view bytes,
                                   Durability durability = Durability::kFlushed);

// Renames a damaged file to a name that replaces no earlier one, and says so on stderr.
bool MoveAside(const std::filesystem::path& path);

struct KeptCopy {
  std::filesystem::path path;
  bool isNew = false;  // written now, not found from an earlier run
};

// Keeps the bytes of a damaged file beside it, under the name that MoveAside would give it, unless a file of those
// names holds them already. Nothing when the copy cannot be written.
std::optional<KeptCopy> KeepCopy(const std::filesystem::path& path, std::string_view bytes);

// True when the file is gone afterwards.
bool DeleteFile(const std::filesystem::path& path);

}  // namespace wc
