#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>

#include "base/worker.h"
#include "platform/calendar.h"
#include "platform/desktop/online/game_service/progress.h"
#include "platform/online/game_service.h"

namespace wc {

// The game service as files in one folder, which several computers may share: nothing is remembered between calls,
// so what another has written is always seen. Signing in succeeds when the folder is there or can be made beside
// what is there: its parent is never made. The folder is read and written on a thread of the service's, in the order
// of the calls, since a network drive can take seconds; the screens show the store as it was read for them.
class FolderGameService : public GameService {
 public:
  // On a virtual clock, where a frame takes no time, each Update first waits until the work asked for so far is done.
  enum class Clock { kReal, kVirtual };

  FolderGameService(std::filesystem::path folder, const Calendar& calendar, Clock clock = Clock::kReal);

  void Update() override;
  std::vector<std::string> Finish(std::chrono::steady_clock::time_point deadline) override;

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
  // Runs on the worker; what it gives runs at a later Update. `what` names the work for the log.
  void Aside(std::string what, std::function<std::function<void()>()> work);
  // Of what can be told without the folder, on the main thread.
  ServiceStatus CheckAccess(const std::string& savedGameName) const;
  // Then on the worker, with the folder.
  ServiceStatus ReachFolder(ServiceStatus access) const;
  std::filesystem::path SavedGameFile(const std::string& name) const { return folder_ / (name + ".save"); }
  std::filesystem::path ProgressFile() const { return folder_ / "progress.json"; }

  // Runs on the worker, and is kept among the unfinished work until it is done.
  void Post(std::string what, std::function<void()> work);
  std::string InFolder(std::string_view what) const;

  const std::filesystem::path folder_;
  const Calendar& calendar_;
  const Clock clock_;
  bool signedIn_ = false;
  std::function<void(ServiceScreen)> presenter_;
  Progress shownProgress_;  // as read for the latest screen
  std::mutex workMutex_;
  std::condition_variable workDone_;
  std::deque<std::string> unfinished_;  // in the order of the worker, which does one at a time
  std::vector<std::function<void()>> answers_;
  Worker worker_;  // last, so that it stops before what it uses is gone
};

}  // namespace wc
