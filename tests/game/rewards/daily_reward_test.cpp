/*
 * Claims the daily gold on a simulated device whose clock and time zone the cases move. Claim
 * crashes the game right after the tap, so the gold it returns had to be stored at once.
 * ComeBackAfter then shifts the clock and restarts, and the next Claim checks which day is
 * offered.
 */
#include <gmock/gmock.h>

#include <ctime>

#include "engine/device.h"
#include "rewards/daily_reward/daily_reward_popup.h"
#include "support/desktop/scoped_variable.h"
#include "support/player/player.h"

namespace wc {
namespace {

using namespace std::chrono;

// The gold that the claim has put on the disk.
int Claim(Player& player, int dayShown) {
  const int before = Profile().Coin();
  player.Tap("daily");
  player.Until("daily_reward_popup/get");
  EXPECT_TRUE(player.Sees(Phrase("DAILY_05", dayShown)));
  EXPECT_THAT(FindFlaws(), testing::IsEmpty());
  player.Tap("get");
  player.CrashAndRestart();
  player.Wait(1);
  EXPECT_FALSE(player.CanTap("daily"));
  return Profile().Coin() - before;
}

// Days count from 1 and GoldOfDay from 0, so day 7 reads entry 6; a claim pays twice the entry.
int DoubledGold(int day) { return 2 * DailyRewardPopup::GoldOfDay(day - 1); }

void ComeBackAfter(Player& player, int days) {
  player.PassDays(days);
  player.Restart();
}

TEST(DailyReward, EightDaysInARowPayTheCycleAndStartItAgain) {
  Player player;
  for (int day : {1, 2, 3, 4, 5, 6, 7, 1}) {
    EXPECT_EQ(Claim(player, day), DoubledGold(day));
    ComeBackAfter(player, 1);
  }
}

TEST(DailyReward, AMissedDayOrAClockSetBackStartsTheCycleAgain) {
  // Two days on leaves one day without a claim; three back puts the clock before the last claim.
  for (int days : {2, -3}) {
    Player player;
    Claim(player, 1);
    ComeBackAfter(player, days);
    EXPECT_EQ(Claim(player, 1), DoubledGold(1)) << days;
  }
}

TEST(DailyReward, TheStreakSurvivesTheChangeToSummerTime) {
  const ScopedVariable zone("TZ", "America/New_York");
  tzset();
  // Noon in New York on March 8. The clocks go forward on the 9th, so its midnight and the next
  // are 23 hours apart, which must still count as one day.
  Player player(
      {.prepareDevice = [](VirtualPlatform& device) { device.calendar.now = sys_days(2025y / March / 8) + 17h; }});
  for (int day : {1, 2, 3}) {
    EXPECT_EQ(Claim(player, day), DoubledGold(day));
    ComeBackAfter(player, 1);
  }
}

// The claim is stored as its date's midnight in New York, which is 11 pm the day before in Chicago.
TEST(DailyReward, AJourneyToAnotherTimeZoneKeepsTheDayAndTheStreak) {
  for (const char* zone : {"America/Chicago", "Europe/London"}) {
    SCOPED_TRACE(zone);
    const ScopedVariable home("TZ", "America/New_York");
    tzset();
    Player player(
        {.prepareDevice = [](VirtualPlatform& device) { device.calendar.now = sys_days(2025y / June / 8) + 17h; }});
    Claim(player, 1);
    const ScopedVariable abroad("TZ", zone);
    tzset();
    player.Restart();
    player.Wait(1);
    EXPECT_FALSE(player.CanTap("daily"));
    ComeBackAfter(player, 1);
    EXPECT_EQ(Claim(player, 2), DoubledGold(2));
  }
  // Both variables are out of scope here, so the C library has to read TZ again.
  tzset();
}

TEST(DailyReward, QuickTapsAndBackKeysPayOnceAndTheCounterCatchesUp) {
  Player player({.gold = 0});
  player.Tap("daily");
  player.Wait(0.1f);
  // Found once, so that all four taps hit the same spot even after the button has gone.
  const Vec2 get = player.PointOf("get");
  for (int i = 0; i < 4; ++i) {
    player.TapAt(get);
    player.Back();
  }
  player.Wait(4);
  EXPECT_EQ(Profile().Coin(), DoubledGold(1));
  EXPECT_EQ(player.TextOf("main_menu/amount"), std::to_string(DoubledGold(1)));
}

TEST(DailyReward, AClaimSchedulesTomorrowsReminderUnlessThatIsSwitchedOff) {
  for (int isOn : {1, 0}) {
    Player player({.prepare = [isOn] { Settings().SetInt("NOTIFICATION_STATE", isOn); }});
    Claim(player, 1);
    // isOn doubles as the expected count, one reminder or none. The list belongs to the device and
    // outlives the crash in Claim.
    ASSERT_EQ(player.device.notifications.scheduled.size(), static_cast<std::size_t>(isOn));
    if (isOn) {
      EXPECT_EQ(player.device.notifications.scheduled[0].delay, 24h);
    }
  }
}

}  // namespace
}  // namespace wc
