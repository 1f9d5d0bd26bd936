#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>

#include "engine/scene/component.h"
#include "platform/online/game_service.h"
#include "services/game_service/achievement.h"

namespace wc {

enum class LAST_WORK { NONE = 0, SHOW_LEADERBOARD = 3, SHOW_ACHIEVEMENT, SAVEGAME, LOADGAME };

// The game's client of the game service. Each main scene has a new one, which signs in at its first frame; what the
// service answers after the scene has gone is dropped.
class Native_Manager : public Component {
 public:
  // Of the loaded main scene.
  static Native_Manager& Instance();
  static std::string GetVersionString();

  // Set both before a cloud operation: it ends in one call of one of them. A read gives its bytes, if there are any,
  // and a write its metadata. They are shared, so only one operation may run at a time.
  std::function<void(const std::optional<std::string>& data, const std::optional<SavedGameMetadata>& game)>
      OnSaveWorkSuccess;
  std::function<void()> OnSaveWorkFail;

  void Login();
  bool IsLogin() const;

  // All of these do nothing while signed out. An achievement reaches the service once for each sign-in.
  void ReportAchievement(ACHIEVEMENT achieve);
  void ReportScoreAchievements(int classicScore);
  void ReportSuperBlockAchievement(int blockNum);
  void ReportBestScore(int score);
  void ReportBestStage(int stage);

  // Signed out, these four sign in first. Only the latest of them waits for that.
  void ShowAchievement();
  void ShowLeaderBoard();
  void SaveGame();
  void LoadFromCloud();

  void Awake() override;
  void Start() override;

 private:
  static GameService& Service();

  // One of its member functions as an answer for the service.
  template <class... Args>
  std::function<void(Args...)> WhileAlive(void (Native_Manager::*handler)(Args...)) {
    return [self = Ref(*this), handler](Args... args) {
      if (self) (self.get()->*handler)(args...);
    };
  }

  void LoginFor(LAST_WORK work);
  void LoginAnswered(ServiceStatus status);
  void ShowScreen(ServiceScreen screen, LAST_WORK work, const std::string& logName);

  void OpenSavedGame(LAST_WORK work, const char* logLine);
  void SavedGameOpened(ServiceStatus status, const SavedGameMetadata& game);
  void SavedGameLoaded(ServiceStatus status, const std::optional<std::string>& data);
  void SavedGameWritten(ServiceStatus status, const SavedGameMetadata& game);
  void FailSaveWork(const char* step, ServiceStatus status);

  static inline Ref<Native_Manager> current_;
  std::set<ACHIEVEMENT> mUnlockedAchievements;
  LAST_WORK m_LastWork = LAST_WORK::NONE;
  bool mSaving = false;
};

}  // namespace wc
