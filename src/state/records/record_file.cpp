#include "state/records/record_file.h"

#include <fmt/core.h>

#include <mutex>
#include <set>

#include "base/file_reading.h"
#include "base/log.h"
#include "state/nrbf/binary_form.h"
#include "state/nrbf/budget.h"
#include "state/records/saved_data_report.h"

namespace wc {
namespace {

// The house banners are the maker's, not the player's: their trouble is only logged.
std::optional<SavedFile> PlayersFile(const nrbf::Type& type) {
  if (&type == &ProfileType()) return SavedFile::kProfile;
  if (&type == &SavedGameType()) return SavedFile::kClassicGame;
  if (&type == &MissionListType()) return SavedFile::kMissions;
  return std::nullopt;
}

// The player's files whose unreadable bytes could be kept nowhere else. They are not written over until they can be.
class UnkeptDamage {
 public:
  void Set(const std::filesystem::path& path, bool isUnkept) {
    const std::lock_guard guard(mutex_);
    if (isUnkept) {
      paths_.insert(path);
    } else {
      paths_.erase(path);
    }
  }
  bool Has(const std::filesystem::path& path) const {
    const std::lock_guard guard(mutex_);
    return paths_.contains(path);
  }

 private:
  mutable std::mutex mutex_;
  std::set<std::filesystem::path> paths_;
};

UnkeptDamage unkeptDamage;

// Before anything is written over it: its bytes as a copy beside it, or, with no room for a copy or no bytes in hand,
// the file itself moved aside. False when neither could be done.
bool KeepDamaged(const std::filesystem::path& path, const std::optional<std::string>& bytes, const nrbf::Type& type,
                 const std::string& damage) {
  std::optional<KeptCopy> copy = bytes ? KeepCopy(path, *bytes) : std::nullopt;
  if (!copy) {
    LogError(fmt::format("{} is damaged or from a newer game ({}), and no copy can be written", path.string(), damage));
    if (const auto aside = MoveAside(path)) copy = KeptCopy{*aside, true};
  } else {
    LogError(fmt::format("{} is damaged or from a newer game ({}); its bytes are kept as {}", path.string(), damage,
                         copy->path.filename().string()));
  }
  const auto file = PlayersFile(type);
  if (copy && copy->isNew && file) ReportDamagedFile(*file, copy->path);
  unkeptDamage.Set(path, !copy);
  return copy.has_value();
}

}  // namespace

std::string ReadStreamFile(const std::filesystem::path& path) {
  FileContents contents = ReadWholeFile(path);
  if (!contents.bytes) throw nrbf::Error(contents.fault);
  if (contents.bytes->size() > nrbf::kMaxStreamBytes)
    throw nrbf::Error("the file is larger than any record of the game");
  return std::move(*contents.bytes);
}

std::optional<nrbf::Value> ReadRecordFile(const std::filesystem::path& path, const nrbf::Type& type) {
  unkeptDamage.Set(path, false);
  // A file not written yet, or left empty, is a new player's normal start: there is nothing to keep or report. So is
  // a link to a file not made yet, which the first write makes.
  if (IsMissing(path)) return {};
  FileContents contents = ReadWholeFile(path);
  if (contents.bytes && contents.bytes->empty()) return {};
  if (!contents.bytes && !IsRegularFile(path)) {
    LogError(fmt::format("{} {}; progress cannot be saved there", path.string(), contents.fault));
    return {};
  }
  try {
    if (!contents.bytes) throw nrbf::Error(contents.fault);
    nrbf::Document document = nrbf::ReadStream(*contents.bytes, {&type});
    if (!document.damage.empty()) KeepDamaged(path, contents.bytes, type, document.damage);
    return std::move(document.value);
  } catch (const nrbf::Error& error) {
    KeepDamaged(path, contents.bytes, type, error.what());
    return {};
  }
}

bool WriteRecordFile(const std::filesystem::path& path, const nrbf::Type& type, const nrbf::Value& record,
                     Durability durability) {
  const auto file = PlayersFile(type);
  if (unkeptDamage.Has(path) && !KeepDamaged(path, std::nullopt, type, "still unreadable")) {
    LogError("Not saved, so as to keep the unreadable " + path.string());
    if (file) ReportSaveOutcome(*file, std::make_error_code(std::errc::io_error));
    return false;
  }
  const std::error_code error = TryWriteFileSafely(path, nrbf::WriteStream(type, record), durability);
  if (file) ReportSaveOutcome(*file, error);
  return !error;
}

}  // namespace wc
