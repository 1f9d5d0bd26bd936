#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wc {

enum class ServiceStatus { kSuccess, kTimeOut, kInternalError, kAuthenticationError, kBadInput };

// For the log.
std::string_view StatusName(ServiceStatus status);

struct SavedGameMetadata {
  std::string name;
  std::string description;
  std::chrono::seconds playedTime{0};
  std::chrono::system_clock::time_point lastModified;  // the epoch for one never written

  bool operator==(const SavedGameMetadata&) const = default;
};

struct LeaderboardEntry {
  std::int64_t score = 0;
  std::chrono::system_clock::time_point reached;
};

enum class ServiceScreen { kAchievements, kLeaderboards };

// Sign-in, achievements, leaderboards and saved games. Every answer comes once, from a later Update and never from
// inside the call that asked: by then its asker may be gone. Signed out, the saved-game calls answer
// kAuthenticationError, reports are dropped, and there is nothing to show.
class GameService {
 public:
  using SignInAnswer = std::function<void(ServiceStatus)>;
  using MetadataAnswer = std::function<void(ServiceStatus, const SavedGameMetadata&)>;
  // A saved game that was never written reads as a success without bytes.
  using BytesAnswer = std::function<void(ServiceStatus, const std::optional<std::string>&)>;

  virtual ~GameService() = default;

  // Once a frame, on the main thread.
  virtual void Update() = 0;
  // For the end of the process: waits until the work asked for so far is done, or the deadline has passed. What is
  // still undone then, the work in hand first, for the log; while there is some, the service must not be destroyed.
  virtual std::vector<std::string> Finish(std::chrono::steady_clock::time_point deadline) = 0;

  virtual void SignIn(SignInAnswer answer) = 0;
  virtual bool IsSignedIn() const = 0;

  virtual void UnlockAchievement(const std::string& id) = 0;
  virtual void PostScore(const std::string& leaderboardId, std::int64_t score) = 0;

  virtual void OpenSavedGame(const std::string& name, MetadataAnswer answer) = 0;
  virtual void ReadSavedGame(const SavedGameMetadata& opened, BytesAnswer answer) = 0;
  // `updated` is what opening gave, with the new description and played time. The service sets `lastModified`.
  virtual void CommitSavedGame(const SavedGameMetadata& updated, std::string_view bytes, MetadataAnswer answer) = 0;

  // The game draws the service's screens itself: ShowScreen reaches the presenter from a later Update.
  virtual void ShowScreen(ServiceScreen screen) = 0;
  virtual void SetScreenPresenter(std::function<void(ServiceScreen)> presenter) = 0;

  // What those screens show: the service's store as it was when the latest ShowScreen reached the presenter.
  virtual std::map<std::string, std::chrono::system_clock::time_point> UnlockedAchievements() const = 0;
  // The ten best different scores, the highest first.
  virtual std::vector<LeaderboardEntry> BestScores(const std::string& leaderboardId) const = 0;
};

}  // namespace wc
