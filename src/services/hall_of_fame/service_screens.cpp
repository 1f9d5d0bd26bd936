/*
 * Opens the hall of fame panel and the two screens behind it, and passes the panel's button taps
 * on to the native manager. A screen is built afresh at each opening and destroyed once it has
 * closed.
 */
#include "services/hall_of_fame/service_screens.h"

#include "services/game_service/native_manager.h"
#include "state/hub/data_manager.h"
#include "ui/button_manager.h"
#include "ui/popups/popup_close.h"

namespace wc {
namespace {

constexpr char kAchievementsName[] = "achievements_screen";
constexpr char kLeaderboardsName[] = "leaderboards_screen";

}  // namespace

void PresentServiceScreen(ServiceScreen screen) {
  // The service takes its time, in which the player may have asked twice, or gone on to a game.
  Node& popups = *Hub().PopupRoot;
  // Either screen blocks both, also while it is still closing, since its node stays until the
  // close completes.
  if (Data_Manager::isSceneLoading || popups.Find(kAchievementsName) || popups.Find(kLeaderboardsName)) return;
  Node& root = screen == ServiceScreen::kAchievements ? popups.Instantiate(kAchievementsName, BuildAchievementsScreen)
                                                      : popups.Instantiate(kLeaderboardsName, BuildLeaderboardsScreen);
  root.Get<PopupClose>()->onCloseComplete = [&root] { root.Destroy(); };
  Hub().Play_SFX(SFX::BUTTON_SOUND);
}

std::string DayText(std::chrono::system_clock::time_point moment) {
  // Cuts at the first space: "2024-07-12 18:30:00" gives "2024-07-12". Without a space, `find`
  // returns npos and the whole text is kept.
  const std::string dayAndTime = DateTime::Local(moment).ToString();
  return dayAndTime.substr(0, dayAndTime.find(' '));
}

void Button_Manager::Button_Social() {
  if (Data_Manager::isSceneLoading) return;
  Log("Social Click");
  m_GooglePlay_Obj->SetActive(true);
  Hub().Play_SFX(SFX::BUTTON_SOUND);
}

void Button_Manager::ShowLeaderBoard() { Native_Manager::Instance().ShowLeaderBoard(); }

void Button_Manager::ShowAchieveMent() { Native_Manager::Instance().ShowAchievement(); }

}  // namespace wc
