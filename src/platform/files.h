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
// failure in the same folder only once in a row) and gives false. The folder's lock, which keeps two writers of one
// file apart, is waited for a second at most: another program that holds it makes the write fail as busy.
//
// All that follows acts on a symbolic link's final target, beside it, and keeps the link: a file that the player has
// linked into a synced folder goes on changing there. The folder of a link's target is never made; a link to a file
// not made yet is written through. Only a regular file is ever replaced, moved or deleted: a folder, a pipe or a
// device in a file's place is left as it is, and the operation fails with NotARegularFile().
bool WriteFileSafely(const std::filesystem::path& path, std::string_view bytes,
                     Durability durability = Durability::kFlushed);
// The same, telling why it failed: no error when the file was written.
std::error_code TryWriteFileSafely(const std::filesystem::path& path, std::string_view bytes,
                                   Durability durability = Durability::kFlushed);

// Renames a damaged file to a name that replaces no earlier one, and says so on stderr. Its new path, or nothing when
// it is missing or cannot be moved.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path);

struct KeptCopy {
  std::filesystem::path path;
  bool isNew = false;  // written now, not found from an earlier run
};

// Keeps the bytes of a damaged file beside it, under the name that MoveAside would give it, unless a file of those
// names holds them already. Nothing when the copy cannot be written.
std::optional<KeptCopy> KeepCopy(const std::filesystem::path& path, std::string_view bytes);

// True when the file is gone afterwards.
bool DeleteFile(const std::filesystem::path& path);

// Of a link's final target: a dangling link is a file not made yet.
bool IsMissing(const std::filesystem::path& path);
bool IsRegularFile(const std::filesystem::path& path);

// Why the game leaves something other than a regular file alone.
std::error_code NotARegularFile();

}  // namespace wc
