#pragma once

#include <filesystem>

#include "platform/calendar.h"
#include "platform/online/game_service.h"

namespace wc {

// The game service as files in one folder, which several computers may share: nothing is remembered between calls,
// so what another has written is always seen. Signing in succeeds when the folder is there or can be made beside
// what is there: its parent is never made.
class FolderGameService : public GameService {
 public:
  FolderGameService(std::filesystem::path folder, const Calendar& calendar);

  void Update() override;

  void SignIn(SignInAnswer answer) override;
  bool IsSignedIn() const override { return signedIn_; }

  void UnlockAchievement(const std::string& id) override;
  void PostScore(const std::string& leaderboardId, std::int64_t score) override;

  void OpenSavedGame(const std::string& name, MetadataAnswer answer) override;
  void ReadSavedGame(const SavedGameMetadata& opened, BytesAnswer answer) override;
  void CommitSavedGame(const SavedGameMetadata& updated, std::string_view bytes, MetadataAnswer answer) override;

  void ShowScreen(ServiceScreen screen) override;
  void SetScreenPresenter(std::function<void(ServiceScreen)> presenter) override;

  std::map<std::string, std::chrono::system_clock::time_point> UnlockedAchievements() const override;
  std::vector<LeaderboardEntry> BestScores(const std::string& leaderboardId) const override;

 private:
  ServiceStatus CheckAccess(const std::string& savedGameName) const;
  std::filesystem::path SavedGameFile(const std::string& name) const { return folder_ / (name + ".save"); }
  std::filesystem::path ProgressFile() const { return folder_ / "progress.json"; }

  std::filesystem::path folder_;
  const Calendar& calendar_;
  bool signedIn_ = false;
  std::function<void(ServiceScreen)> presenter_;
  std::vector<std::function<void()>> answers_;
};

}  // namespace wc
