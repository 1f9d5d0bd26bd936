#include "platform/desktop/online/game_service/folder_game_service.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <utility>

#include "base/log.h"
#include "platform/desktop/online/game_service/progress.h"
#include "platform/desktop/online/game_service/saved_game.h"
#include "platform/files.h"

namespace wc {
namespace {

namespace fs = std::filesystem;

// A file that is missing gives an empty record; one that is there but cannot be used gives nothing.
template <typename Record>
std::optional<Record> Load(const fs::path& file) {
  std::error_code error;
  if (!fs::exists(file, error) && !error) return Record{};
  return Record::Decode(ReadFile(file).value_or(""));
}

// A folder whose parent has gone is on a synced drive that is not mounted: one made there would be a stub, which the
// drive hides when it comes back with the player's saves.
std::error_code MakeUnlessParentIsGone(const fs::path& folder) {
  std::error_code error;
  if (fs::is_directory(folder, error)) return {};
  if (!fs::is_directory(folder.parent_path(), error)) return std::make_error_code(std::errc::no_such_device);
  fs::create_directory(folder, error);
  return error;
}

// `change` tells whether it changed anything. Nothing is written once the folder has gone.
void ChangeProgress(const fs::path& file, const std::function<bool(Progress&)>& change) {
  std::error_code ignored;
  if (!fs::is_directory(file.parent_path(), ignored)) return;
  std::optional<Progress> stored = Load<Progress>(file);
  if (!stored && !MoveAside(file)) return;
  Progress progress = std::move(stored).value_or(Progress{});
  if (change(progress)) WriteFileSafely(file, progress.Encode());
}

bool IsPlainName(const std::string& name) {
  return !name.empty() && std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

}  // namespace

FolderGameService::FolderGameService(fs::path folder, const Calendar& calendar)
    : folder_(std::move(folder)), calendar_(calendar) {}

void FolderGameService::Update() {
  // What an answer asks for waits for the next frame.
  for (const auto& answer : std::exchange(answers_, {})) answer();
}

void FolderGameService::SignIn(SignInAnswer answer) {
  answers_.push_back([this, answer] {
    const std::error_code error = MakeUnlessParentIsGone(folder_);
    if (error) LogError(fmt::format("cannot use the game service's folder {}: {}", folder_.string(), error.message()));
    signedIn_ = !error;
    answer(signedIn_ ? ServiceStatus::kSuccess : ServiceStatus::kAuthenticationError);
  });
}

void FolderGameService::UnlockAchievement(const std::string& id) {
  if (!signedIn_ || id.empty()) return;
  ChangeProgress(ProgressFile(),
                 [&](Progress& progress) { return progress.achievements.emplace(id, calendar_.Now()).second; });
}

void FolderGameService::PostScore(const std::string& leaderboardId, std::int64_t score) {
  if (!signedIn_ || leaderboardId.empty()) return;
  ChangeProgress(ProgressFile(), [&](Progress& progress) {
    return progress.AddScore(leaderboardId, {score, calendar_.Now()});
  });
}

void FolderGameService::OpenSavedGame(const std::string& name, MetadataAnswer answer) {
  const ServiceStatus status = CheckAccess(name);
  SavedGameMetadata metadata;
  if (status == ServiceStatus::kSuccess) {
    // A damaged one opens too, or it could never be replaced.
    if (const auto stored = Load<SavedGame>(SavedGameFile(name))) metadata = stored->metadata;
    metadata.name = name;
  }
  answers_.push_back([=] { answer(status, metadata); });
}

void FolderGameService::ReadSavedGame(const SavedGameMetadata& opened, BytesAnswer answer) {
  ServiceStatus status = CheckAccess(opened.name);
  std::optional<std::string> bytes;
  if (status == ServiceStatus::kSuccess) {
    const auto stored = Load<SavedGame>(SavedGameFile(opened.name));
    if (!stored) status = ServiceStatus::kInternalError;
    if (stored && !stored->bytes.empty()) bytes = stored->bytes;
  }
  answers_.push_back([=] { answer(status, bytes); });
}

void FolderGameService::CommitSavedGame(const SavedGameMetadata& updated, std::string_view bytes,
                                        MetadataAnswer answer) {
  ServiceStatus status = CheckAccess(updated.name);
  SavedGameMetadata metadata = updated;
  metadata.lastModified = std::chrono::floor<std::chrono::seconds>(calendar_.Now());
  if (status == ServiceStatus::kSuccess) {
    const fs::path file = SavedGameFile(updated.name);
    const bool mayReplace = Load<SavedGame>(file) || MoveAside(file);
    if (!mayReplace || !WriteFileSafely(file, SavedGame{metadata, std::string(bytes)}.Encode())) {
      status = ServiceStatus::kInternalError;
    }
  }
  answers_.push_back([=] { answer(status, metadata); });
}

void FolderGameService::ShowScreen(ServiceScreen screen) {
  if (!signedIn_) return;
  answers_.push_back([this, screen] {
    if (const auto presenter = presenter_) presenter(screen);  // a copy: it may replace itself
  });
}

void FolderGameService::SetScreenPresenter(std::function<void(ServiceScreen)> presenter) {
  presenter_ = std::move(presenter);
}

std::map<std::string, std::chrono::system_clock::time_point> FolderGameService::UnlockedAchievements() const {
  if (!signedIn_) return {};
  return Load<Progress>(ProgressFile()).value_or(Progress{}).achievements;
}

std::vector<LeaderboardEntry> FolderGameService::BestScores(const std::string& leaderboardId) const {
  if (!signedIn_) return {};
  return Load<Progress>(ProgressFile()).value_or(Progress{}).leaderboards[leaderboardId];
}

ServiceStatus FolderGameService::CheckAccess(const std::string& savedGameName) const {
  if (!signedIn_) return ServiceStatus::kAuthenticationError;
  if (!IsPlainName(savedGameName)) return ServiceStatus::kBadInput;
  // A drive that has gone must not pass for a player who never saved.
  std::error_code ignored;
  return fs::is_directory(folder_, ignored) ? ServiceStatus::kSuccess : ServiceStatus::kInternalError;
}

}  // namespace wc
