/*
 * Decides whether today's gold is due, keeps the streak and pays. CheckDailyReward resets a broken
 * streak and sets up the menu button, OpenDailyPopup opens the popup, and Close claims, then
 * checks again so that the button turns grey.
 */
#include "rewards/daily_reward/daily_reward_popup.h"

#include <fmt/core.h>

#include "engine/device.h"
#include "rewards/daily_reward/side_buttons.h"
#include "state/hub/data_manager.h"
#include "ui/button_manager.h"
#include "ui/popups/popup_close.h"
#include "ui/settings/switches/daily_reminder.h"
#include "ui/settings/switches/switches.h"

namespace wc {
namespace {

constexpr int kFlyingCoins = 10;

DateTime LastClaim() { return DateTime::FromBinary(Profile().lastDailyRewardDate).NearestMidnight(); }

void RemindTomorrow() {
  if (!IsSwitchOn(kReminderSwitch)) return;
  Settings().SetString("NOTIFICATION_TIME", DateTime::Now(Device::Get().calendar).ToStampText());
  NotificationOn();
}

}  // namespace

void Data_Manager::CheckDailyReward() {
  const bool isDue = LastClaim() != Today();
  // A claim on the 3rd keeps its place in the cycle on the 4th; on the 5th a day has been missed,
  // and the cycle starts over at day 0.
  if (isDue && LastClaim().AddDays(1) != Today()) Profile().dailyRewardTime = 0;
  m_DailyRewardBtn->Offer(isDue);
}

bool Data_Manager::CanBeShowDailyReward() const {
  return LastClaim() != Today() || Profile().lastDailyRewardDoubleDate != Profile().lastDailyRewardDate;
}

void Data_Manager::OpenDailyPopup() {
  if (std::exchange(state, MENU_STATE::DAILY_REWARD) == MENU_STATE::DAILY_REWARD) return;
  Buttons().PopupInstantiate(PopupType::DAILY_REWARD);
}

int DailyRewardPopup::GoldOfDay(int day) { return Hub().gameSettingDict[fmt::format("GOLD_DAILY_{:02}", day + 1)]; }

void DailyRewardPopup::OnEnable() {
  // The builder must have set dailyRewardTime by now, or this reads the gold of day 0.
  getGold = GoldOfDay(dailyRewardTime);
  Hub().state = MENU_STATE::DAILY_REWARD;
}

bool DailyRewardPopup::IsPlaying() const { return !node().Get<PopupClose>()->IsAtRest(); }

void DailyRewardPopup::Close() {
  if (IsPlaying()) return;
  if (Hub().CanBeShowDailyReward()) Claim();
  Hub().CheckDailyReward();
  RestoreMenuState({{"result_popup", MENU_STATE::RESULT}, {"clear_popup", MENU_STATE::RESULT}});
  node().Get<PopupClose>()->CloseNoSet();
  RemindTomorrow();
}

void DailyRewardPopup::Claim() {
  PlayerData& profile = Profile();
  profile.dailyRewardTime = (dailyRewardTime + 1) % kDailyRewardDays;
  // With both dates at today, CanBeShowDailyReward turns false, so a second Close pays nothing.
  // They are set before AddCoinData, whose write of the profile then carries the day, the dates
  // and the gold together.
  profile.lastDailyRewardDate = profile.lastDailyRewardDoubleDate = Today().ToBinary();
  Log(fmt::format("dailyRewardTime {}", profile.dailyRewardTime));
  Hub().AddCoinData(2 * getGold);
  Hub().GetCoinMainScreen(kFlyingCoins);
  Data_Manager::GA_Event_Service("Gold_reward", "GD_MAIN_DAY");
}

}  // namespace wc
