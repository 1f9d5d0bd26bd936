#pragma once

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

// What the player is told of the files that hold their progress: that one was damaged and where its bytes are kept,
// that one cannot be saved and why, and that it can again. Reports may come from any thread; the main scene takes the
// notices and shows them.
namespace wc {

enum class SavedFile { kProfile, kClassicGame, kMissions };

struct SavedDataNotice {
  enum class Kind { kDamaged, kCannotSave, kSavedAgain };

  Kind kind;
  SavedFile file;
  std::filesystem::path keptAs;  // of a damaged file
  std::error_code error;         // of a failed save

  bool operator==(const SavedDataNotice&) const = default;
};

// Told each time a copy is made, so a file kept in an earlier run is not told again.
void ReportDamagedFile(SavedFile file, const std::filesystem::path& keptAs);

// A failure is told once, and so is the next save that works; a failure after that is told again.
void ReportSaveOutcome(SavedFile file, std::error_code error);

// What has not been shown yet, oldest first.
std::vector<SavedDataNotice> TakeSavedDataNotices();

// For the start of a run: no file has failed, nothing waits to be shown.
void ResetSavedDataReport();

}  // namespace wc
