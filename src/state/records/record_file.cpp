#include "state/records/record_file.h"

#include <fmt/core.h>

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

// Before anything is written over it. Should no copy be possible, the file itself goes aside, which a full disk allows.
void KeepDamaged(const std::filesystem::path& path, std::string_view bytes, const nrbf::Type& type,
                 const std::string& damage) {
  const std::optional<KeptCopy> copy = KeepCopy(path, bytes);
  if (!copy) {
    LogError(fmt::format("{} is damaged or from a newer game ({}), and no copy can be written", path.string(), damage));
    MoveAside(path);
    return;
  }
  LogError(fmt::format("{} is damaged or from a newer game ({}); its bytes are kept as {}", path.string(), damage,
                       copy->path.filename().string()));
  const auto file = PlayersFile(type);
  if (copy->isNew && file) ReportDamagedFile(*file, copy->path);
}

}  // namespace

std::string ReadStreamFile(const std::filesystem::path& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error) throw nrbf::Error(error.message());
  if (size > nrbf::kMaxStreamBytes) throw nrbf::Error("the file is larger than any record of the game");
  std::optional<std::string> bytes = ReadFile(path);
  if (!bytes) throw nrbf::Error("the file cannot be read");
  return std::move(*bytes);
}

std::optional<nrbf::Value> ReadRecordFile(const std::filesystem::path& path, const nrbf::Type& type) {
  // A file not written yet is a new player's normal start, not something to report.
  std::error_code error;
  if (symlink_status(path, error).type() == std::filesystem::file_type::not_found) return {};
  try {
    const std::string bytes = ReadStreamFile(path);
    nrbf::Document document = nrbf::ReadStream(bytes, {&type});
    if (!document.damage.empty()) KeepDamaged(path, bytes, type, document.damage);
    return std::move(document.value);
  } catch (const nrbf::Error& error) {
    Log(fmt::format("{}: {}", path.string(), error.what()));
    return {};
  }
}

bool WriteRecordFile(const std::filesystem::path& path, const nrbf::Type& type, const nrbf::Value& record,
                     Durability durability) {
  const std::error_code error = TryWriteFileSafely(path, nrbf::WriteStream(type, record), durability);
  if (const auto file = PlayersFile(type)) ReportSaveOutcome(*file, error);
  return !error;
}

}  // namespace wc
