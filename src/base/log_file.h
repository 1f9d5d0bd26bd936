#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string_view>

namespace wc {

// While it lives, every line that goes to stderr is also kept in the folder's "wildchorus.log", for a player who
// started the game from a menu and has no terminal. The logs of the runs before stay beside it, the last one as
// "wildchorus.log.1"; a run's log ends at `kCapBytes`. A folder that cannot be written gives no log, and never stops
// the game.
class LogFile {
 public:
  static constexpr int kEarlierRunsKept = 3;
  static constexpr std::uintmax_t kCapBytes = 256 * 1024;

  // `firstLine` says which program wrote the log; the time of the start follows it.
  LogFile(const std::filesystem::path& folder, std::string_view firstLine);
  ~LogFile();
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;

  // 0 is this run's, 1 the run's before.
  static std::filesystem::path PathOf(const std::filesystem::path& folder, int run);

  // Only the log calls it, one line at a time.
  void Append(std::string_view line);

 private:
  std::FILE* file_ = nullptr;
  std::uintmax_t written_ = 0;
};

}  // namespace wc
