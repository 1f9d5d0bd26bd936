/*
 * Plays the daily missions through a simulated player and checks the screen, the profile's gold
 * and the mission manager's list. Unless any missions will do, a case first writes a mission file
 * with known goals and restarts, because the running game already holds its own list. Several
 * cases end in a crash instead of a normal restart: what is found afterwards must already have
 * been on the disk.
 */
#include <gmock/gmock.h>

#include "game/results/results.h"
#include "platform/files.h"
#include "rewards/daily_missions/mission_manager.h"
#include "state/hub/data_manager.h"
#include "support/desktop/scoped_variable.h"
#include "support/player/board_play.h"
#include "support/player/player.h"

namespace wc {
namespace {

using enum DRAG_DIRECTION;
using namespace std::chrono;

const std::vector<MissionDataFile>& Missions() { return Hub().m_Mission_Manager->m_CurrentMission; }

// Today's missions become: make two 16s for 10 gold, make one 32 for 20, and score 150 for 30.
void SetMissions(Player& player, int firstDone = 0) {
  // firstDone is the first mission's progress, so with 1 a single further 16 completes it. It also
  // marks the list, since new missions begin at 0.
  WriteMissionFile(player.device.folders.data, {{{1, "MISSION_MAKE_BLOCKS", 2, firstDone, 16, 10},
                                                 {1, "MISSION_MAKE_BLOCKS", 1, 0, 32, 20},
                                                 {1, "MISSION_REACH_SCORE", 0, 0, 150, 30}}});
  player.Restart();
}

TEST(DailyMissions, CountRealTurnsAcrossARestartAndAnnounceEachClearWithoutStoppingTheGame) {
  Player player;
  SetMissions(player);
  StartClassic(player, "8 8 16 8");
  PlayMove(player, LEFT);
  // The row becomes 16 16 8, which is one 16 out of two and nothing to announce yet.
  EXPECT_FALSE(player.Sees("mission_notice"));
  player.Restart();
  EXPECT_EQ(Missions()[0].MissionProgressing, 1);

  StartClassic(player, "8 8 . . / 16 16 . . / 64 64 . .");
  PlayMove(player, LEFT);
  player.Wait(0.7f);
  // One move makes the second 16 and the first 32 and takes the score past 150, so three notices
  // are up together.
  EXPECT_EQ(std::ranges::count(VisibleTexts(), Phrase("MISSION_COMPLETE")), 3);
  EXPECT_TRUE(player.Sees("hud/mission_mark/mark"));
  EXPECT_THAT(FindFlaws(), testing::IsEmpty());
  const std::string before = ModelPicture();
  player.Swipe(RIGHT);
  EXPECT_NE(ModelPicture(), before);
  player.UntilGone("mission_notice");
}

TEST(DailyMissions, PayEachOnceAndTheBonusOnlyAfterAllThree) {
  Player player({.gold = 0});
  SetMissions(player, 1);
  StartClassic(player, "8 8 16 64 / 64 64 . .");
  PlayMove(player, LEFT);
  player.Tap("hud/mission");
  player.Tap("mission_3/collect");
  // The point is kept so that the later taps still land there when the button has gone.
  const Vec2 first = player.PointOf("mission_1/collect");
  for (int tap = 0; tap < 3; ++tap) player.TapAt(first);
  // Missions 1 and 3 have paid 10 + 30 = 40, and with mission 2 open the bonus offers no button.
  EXPECT_FALSE(player.CanTap("collect"));
  EXPECT_EQ(Profile().Coin(), 40);

  player.Back();
  // The first move left 16 16 64 in the top row; this one makes the 32 that mission 2 asks for.
  PlayMove(player, LEFT);
  player.CrashAndRestart();
  EXPECT_TRUE(player.Sees("missions/mark"));
  player.Tap("missions");
  player.Wait(1);
  player.Tap("mission_2/collect");
  player.Tap("all_clear/collect");
  player.Wait(2);
  const int total = 60 + Hub().gameSettingDict["DAILY_MISSION_REWARD"];
  EXPECT_EQ(player.TextOf("missions_popup/amount"), std::to_string(total));

  player.CrashAndRestart();
  EXPECT_EQ(Profile().Coin(), total);
  EXPECT_FALSE(player.Sees("missions/mark"));
  player.Tap("missions");
  player.Until("all_clear/medal");
  EXPECT_FALSE(player.CanTap("collect"));
}

// The gold is stored with a note of what it paid for, and the missions' file follows that note at the next start.
TEST(DailyMissions, ACrashBeforeTheMissionsAreWrittenKeepsTheGoldAndPaysNoMore) {
  Player player({.gold = 0});
  WriteMissionFile(player.device.folders.data, {{{1, "MISSION_MAKE_BLOCKS", 2, 2, 16, 10, 0, 1},
                                                 {1, "MISSION_MAKE_BLOCKS", 1, 0, 32, 20},
                                                 {1, "MISSION_REACH_SCORE", 0, 0, 150, 30}}});
  player.Restart();
  // A directory under the temporary file's name makes the write of the missions fail, while the
  // profile can still be saved.
  const auto blocked = player.device.folders.data / ".MS.bin.tmp";
  std::filesystem::create_directory(blocked);
  player.Tap("missions");
  player.Tap("mission_1/collect");
  std::filesystem::remove(blocked);
  player.CrashAndRestart();

  // The second pass starts from what the first left on the disk, so paying for the note again
  // would show as 20 gold.
  for (int run = 0; run < 2; ++run, player.CrashAndRestart()) {
    EXPECT_EQ(Profile().Coin(), 10);
    EXPECT_FALSE(player.Sees("missions/mark"));
    player.Tap("missions");
    player.Until("mission_1/medal");
    EXPECT_FALSE(player.CanTap("mission_1/collect"));
  }
}

TEST(DailyMissions, TheFinalScoreClearsAMissionWithoutANotice) {
  // One point short of the goal, and exactly at it, which is enough.
  for (const int score : {149, 150}) {
    SCOPED_TRACE(score);
    Player player;
    SetMissions(player);
    StartClassic(player, "2 4");
    ShowResult(player, score);
    player.Wait(0.7f);
    EXPECT_FALSE(player.Sees("mission_notice"));
    EXPECT_EQ(Hub().m_Mission_Manager->m_MissionMark->IsActive(), score == 150);
    player.CrashAndRestart();
    EXPECT_EQ(Missions()[2].isCleared, score == 150);
  }
}

TEST(DailyMissions, AReportWritesTheFileThoughItChangesNothing) {
  Player player;
  SetMissions(player, 1);
  StartClassic(player, "2 4");
  DeleteFile(MissionFilePath(player.device.folders.data));
  // The tiles slide without merging, so the progress stays at 1. After the crash that 1 can only
  // come from a file written anew.
  PlayMove(player, RIGHT);
  player.CrashAndRestart();
  EXPECT_EQ(Missions()[0].MissionProgressing, 1);
}

TEST(DailyMissions, AnUnknownTextIsShownAsItsKey) {
  Player player;
  // The unclosed brace would be an error in a fmt pattern, so this also covers a key that cannot
  // be formatted.
  Hub().m_Mission_Manager->m_CurrentMission[0].MissionDescription = "NO_SUCH_{MISSION";
  player.Tap("missions");
  player.Until("NO_SUCH_{MISSION");
}

TEST(DailyMissions, LastUntilALaterDayOrUntilTheirFileIsUnreadable) {
  struct Case {
    const char* name;
    int days;
    bool damaged, kept;
  };
  for (const Case& each : {Case{"the same day", 0, false, true}, Case{"the clock set back", -2, false, true},
                           Case{"the next day", 1, false, false}, Case{"a damaged file", 0, true, false}}) {
    Player player;
    SetMissions(player, 1);
    if (each.damaged) WriteFileSafely(MissionFilePath(player.device.folders.data), "junk");
    player.PassDays(each.days);
    player.Restart();
    EXPECT_EQ(Missions()[0].MissionProgressing, each.kept ? 1 : 0) << each.name;
    // Kept or new, the list in memory must be in the file once the game has started.
    EXPECT_EQ(ReadMissionFile(player.device.folders.data).value().m_MissionData_List, Missions()) << each.name;
  }
}

TEST(DailyMissions, StayTheDaysOnAJourneyToAnotherTimeZone) {
  for (const char* zone : {"America/Chicago", "Europe/London"}) {
    SCOPED_TRACE(zone);
    const ScopedVariable home("TZ", "America/New_York");
    // 17:00 UTC is 13:00 in New York, 12:00 in Chicago and 18:00 in London, so the date is June 8
    // in all three.
    Player player(
        {.prepareDevice = [](VirtualPlatform& device) { device.calendar.now = sys_days(2025y / June / 8) + 17h; }});
    SetMissions(player, 1);
    const ScopedVariable abroad("TZ", zone);
    player.Restart();
    EXPECT_EQ(Missions()[0].MissionProgressing, 1);
    player.PassDays(1);
    player.Restart();
    EXPECT_EQ(Missions()[0].MissionProgressing, 0);
  }
}

}  // namespace
}  // namespace wc
