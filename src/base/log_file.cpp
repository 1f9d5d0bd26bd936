/*
 * Keeps one capped log per run and shifts the logs of earlier runs up by one number at the start.
 * The constructor opens the file, writes a heading and only then registers with the log, which
 * hands each line to Append; the destructor unregisters before it closes the file. When no file
 * could be opened, Append does nothing.
 */
#include "base/log_file.h"

#include <fmt/chrono.h>
#include <fmt/core.h>

#include <cerrno>
#include <ctime>

#include "base/log.h"

namespace wc {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFullLine = "The log is full: what follows goes to stderr alone.\n";

// The oldest log goes, and each other one moves up by one.
void MoveEarlierRunsUp(const fs::path& folder) {
  // On a first start there are no older logs, so failures to move them are ignored.
  std::error_code ignored;
  fs::remove(LogFile::PathOf(folder, LogFile::kEarlierRunsKept), ignored);
  // From the highest number down, so that no rename overwrites a log still to be moved: 2 to 3, 1
  // to 2, then 0 to 1.
  for (int run = LogFile::kEarlierRunsKept; run > 0; --run) {
    fs::rename(LogFile::PathOf(folder, run - 1), LogFile::PathOf(folder, run), ignored);
  }
}

std::FILE* StartLog(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  MoveEarlierRunsUp(folder);
  std::FILE* file = error ? nullptr : std::fopen(LogFile::PathOf(folder, 0).c_str(), "w");
  if (!file && !error) error = std::error_code(errno, std::generic_category());
  if (!file) LogError(fmt::format("no log is kept in {}: {}", folder.string(), error.message()));
  return file;
}

}  // namespace

LogFile::LogFile(const fs::path& folder, std::string_view firstLine) : file_(StartLog(folder)) {
  Append(fmt::format("{}, started on {:%Y-%m-%d}\n", firstLine, fmt::localtime(std::time(nullptr))));
  CopyLogTo(this);
}

LogFile::~LogFile() {
  CopyLogTo(nullptr);
  if (file_) std::fclose(file_);
}

fs::path LogFile::PathOf(const fs::path& folder, int run) {
  return folder / (run == 0 ? std::string("wildchorus.log") : fmt::format("wildchorus.log.{}", run));
}

void LogFile::Append(std::string_view line) {
  if (!file_ || written_ >= kCapBytes) return;
  const std::string stamped = fmt::format("{:%H:%M:%S} {}", fmt::localtime(std::time(nullptr)), line);
  // Room for the closing line is held back throughout, so it still fits under the cap. It replaces
  // the first line that does not fit, and setting the count to the cap then stops later ones.
  const bool fits = written_ + stamped.size() + kFullLine.size() <= kCapBytes;
  const std::string_view text = fits ? std::string_view(stamped) : kFullLine;
  std::fwrite(text.data(), 1, text.size(), file_);
  std::fflush(file_);  // so that a crash loses nothing
  written_ = fits ? written_ + text.size() : kCapBytes;
}

}  // namespace wc
