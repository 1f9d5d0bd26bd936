/*
 * Signs in to the game service, reports achievements and scores, and opens the service's screens.
 * Work asked for while signed out is kept in m_LastWork by LoginFor, and LoginAnswered starts it
 * again after a successful sign-in. Reports are not kept: signed out, they are dropped.
 */
#include "services/game_service/native_manager.h"

#include <fmt/core.h>

#include "engine/device.h"
#include "platform/online/online_services.h"
#include "services/hall_of_fame/service_screens.h"
#include "state/hub/game_context.h"

namespace wc {
namespace {

std::string ServiceId(const char* name) { return Device::Get().online.settings.GameServiceId(name); }

}  // namespace

// Valid only after a main scene's client has run Awake, and while that client lives.
Native_Manager& Native_Manager::Instance() { return *current_; }

std::string Native_Manager::GetVersionString() { return GameContext::Get().version; }

GameService& Native_Manager::Service() { return *Device::Get().online.gameService; }

void Native_Manager::Awake() { current_ = *this; }

void Native_Manager::Start() {
  Service().SetScreenPresenter([self = Ref(*this)](ServiceScreen screen) {
    if (self) PresentServiceScreen(screen);
  });
  // This first sign-in only logs its result and does not pass through LoginAnswered, so it starts
  // no waiting work.
  Service().SignIn([](ServiceStatus status) { Log(fmt::format("Authenticate {}", StatusName(status))); });
}

void Native_Manager::Login() { Service().SignIn(WhileAlive(&Native_Manager::LoginAnswered)); }

bool Native_Manager::IsLogin() const { return Service().IsSignedIn(); }

void Native_Manager::LoginFor(LAST_WORK work) {
  m_LastWork = work;
  Login();
}

void Native_Manager::LoginAnswered(ServiceStatus status) {
  using enum LAST_WORK;
  // Emptied before the work starts, because a Show, save or load call that finds itself signed out
  // stores its work here anew.
  const LAST_WORK work = std::exchange(m_LastWork, NONE);
  if (status == ServiceStatus::kSuccess) {
    mUnlockedAchievements.clear();
    if (work == SHOW_LEADERBOARD) ShowLeaderBoard();
    if (work == SHOW_ACHIEVEMENT) ShowAchievement();
    if (work == SAVEGAME) SaveGame();
    if (work == LOADGAME) LoadFromCloud();
  } else if (work != NONE) {
    OnSaveWorkSuccess = nullptr;
    // Taken out before the call, so that callbacks set by the handler itself are not wiped
    // afterwards.
    const auto fail = std::exchange(OnSaveWorkFail, nullptr);
    if (fail && (work == SAVEGAME || work == LOADGAME)) fail();
  }
}

void Native_Manager::ReportAchievement(ACHIEVEMENT achieve) {
  // The order matters: signed out, the insert is not reached, so the achievement stays unmarked
  // and can be reported later.
  if (!IsLogin() || !mUnlockedAchievements.insert(achieve).second) return;
  Log("업적보고 : " + AchievementName(achieve));
  Service().UnlockAchievement(AchievementId(achieve));
}

void Native_Manager::ReportScoreAchievements(int classicScore) {
  // Each goal reached is reported, from the highest down: a score of 5200 reports 5000, 3000 and
  // 2000. Those sent before are stopped in ReportAchievement.
  for (auto goal = kScoreGoals.rbegin(); goal != kScoreGoals.rend(); ++goal) {
    if (classicScore >= goal->value) ReportAchievement(goal->kind);
  }
}

void Native_Manager::ReportSuperBlockAchievement(int blockNum) {
  for (const AchievementGoal& goal : kSuperBlockGoals) {
    // Only an exact value counts: block 8 unlocks SuperCell_8, while 8192 matches no goal.
    if (goal.value == blockNum) ReportAchievement(goal.kind);
  }
}

void Native_Manager::ReportBestScore(int score) {
  if (IsLogin()) Service().PostScore(ServiceId(GPGSIds::leaderboard_classic_best_score), score);
}

void Native_Manager::ReportBestStage(int stage) {
  if (IsLogin()) Service().PostScore(ServiceId(GPGSIds::leaderboard_best_stage), stage);
}

void Native_Manager::ShowAchievement() {
  ShowScreen(ServiceScreen::kAchievements, LAST_WORK::SHOW_ACHIEVEMENT, "ShowAchievement");
}

void Native_Manager::ShowLeaderBoard() {
  ShowScreen(ServiceScreen::kLeaderboards, LAST_WORK::SHOW_LEADERBOARD, "ShowLeaderBoard");
}

void Native_Manager::ShowScreen(ServiceScreen screen, LAST_WORK work, const std::string& logName) {
  // The log shows the path taken: 1 and 3 for a screen requested, 1 and 2 for a detour through
  // sign-in.
  Log(logName + " 1");
  if (!IsLogin()) {
    Log(logName + " 2");
    return LoginFor(work);
  }
  Service().ShowScreen(screen);
  Log(logName + " 3");
}

}  // namespace wc
