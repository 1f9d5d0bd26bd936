#include "engine/assets/phrases.h"
#include "engine/device.h"
#include "platform/shell.h"
#include "rewards/results/result_screen.h"
#include "state/hub/data_manager.h"
#include "ui/button_manager.h"
#include "ui/main_scene/main_scene_script.h"
#include "ui/share/share_bonus.h"

namespace wc {
namespace {

constexpr char kLastPaidShareKey[] = "DAILYSHARE";
// In the profile, stored with the share's gold: the day it was paid, as a `DateTime::DayNumber`. A crash before the
// setting above is written leaves it the only trace of that payment.
constexpr char kPaidShareDayKey[] = "SHAREPAIDDAY";
constexpr int kFlyingCoins = 5;

void Share(std::string subject, std::string text) {
  const bool isCopied = Device::Get().shell.Share({std::move(subject), std::move(text), Phrase("SHARE_02")});
  MainScene().OpenNoti(Phrase(isCopied ? "SHARE_COPIED" : "SHARE_FAILED"));
}

// False when today's gold has been paid already.
bool PayDailyShare() {
  if (!Hub().CheckDailyShare()) return false;
  Profile().SetExtraItem(kPaidShareDayKey, Today().DayNumber());
  Hub().AddCoinData(kShareGold);
  Settings().SetString(kLastPaidShareKey, Today().ToStampText());
  Buttons().m_shareMark->SetActive(false);
  Hub().GetCoinMainScreen(kFlyingCoins);
  return true;
}

}  // namespace

bool Data_Manager::CheckDailyShare() const {
  const DateTime today = Today();
  return DateTime::FromStampText(Settings().GetString(kLastPaidShareKey, "0")).NearestMidnight() < today &&
         Profile().GetExtraItem(kPaidShareDayKey) < today.DayNumber();
}

void Button_Manager::ShareMain() { Share(Phrase("RELEASE_01"), Phrase("SHARE_01")); }

void Button_Manager::ShareBestScore() {
  Share("Share Best Score", fmt::format("{}\nBest My Score!!\n", Settings().GetInt(kHighScoreKey)));
}

void Button_Manager::Button_Share_main() {
  ShareMain();
  if (PayDailyShare()) Data_Manager::GA_Event_Service("Gold_reward", "GD_MAIN_SHARE");
}

void Button_Manager::Button_Share() {
  if (Hub().state == MENU_STATE::RESULT) {
    ShareBestScore();
    PayDailyShare();
  } else if (Hub().state != MENU_STATE::NONE) {
    return;
  }
  Hub().Play_SFX(SFX::BUTTON_SOUND);
}

void Button_Manager::Button_Share_Stats() { ShareBestScore(); }

}  // namespace wc
