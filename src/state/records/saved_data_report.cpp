/*
 * Gathers notices about the save files in one process-wide record behind a mutex. Reporters append
 * to a queue, and the taker empties it in one step. A set beside the queue remembers which files
 * are failing, so a row of equal outcomes gives one notice.
 */
#include "state/records/saved_data_report.h"

#include <mutex>
#include <set>
#include <utility>

namespace wc {
namespace {

struct Report {
  std::mutex mutex;
  std::set<SavedFile> failing;  // told that it cannot be saved
  std::vector<SavedDataNotice> waiting;
};

Report& TheReport() {
  static Report report;
  return report;
}

}  // namespace

void ReportDamagedFile(SavedFile file, const std::filesystem::path& keptAs) {
  Report& report = TheReport();
  const std::lock_guard guard(report.mutex);
  report.waiting.push_back({.kind = SavedDataNotice::Kind::kDamaged, .file = file, .keptAs = keptAs});
}

void ReportSaveOutcome(SavedFile file, std::error_code error) {
  Report& report = TheReport();
  const std::lock_guard guard(report.mutex);
  // Insert succeeds only for a first failure, erase only for the first success after it: fail,
  // fail, work, work queues kCannotSave, then kSavedAgain.
  if (error && report.failing.insert(file).second) {
    report.waiting.push_back({.kind = SavedDataNotice::Kind::kCannotSave, .file = file, .error = error});
  } else if (!error && report.failing.erase(file) > 0) {
    report.waiting.push_back({.kind = SavedDataNotice::Kind::kSavedAgain, .file = file});
  }
}

std::vector<SavedDataNotice> TakeSavedDataNotices() {
  Report& report = TheReport();
  const std::lock_guard guard(report.mutex);
  return std::exchange(report.waiting, {});
}

void ResetSavedDataReport() {
  Report& report = TheReport();
  const std::lock_guard guard(report.mutex);
  report.failing.clear();
  report.waiting.clear();
}

}  // namespace wc
