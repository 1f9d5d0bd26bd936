/*
 * Plays the game against the faulty service and checks what reaches it and what the player sees.
 * The tests install the service through the player's prepare step where they need it, switch its
 * failing step while the game runs, and compare the noted unlocks. Screens are then opened as a
 * player would open them, to see that achievements, scores and stages are listed and that late or
 * refused sign-ins leave nothing behind.
 */
#include <gmock/gmock.h>

#include "game/results/results.h"
#include "game/services/faulty_service.h"
#include "services/game_service/native_manager.h"
#include "services/hall_of_fame/service_screens.h"

namespace wc {
namespace {

using enum DRAG_DIRECTION;
using Step = FaultyService::Step;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Empties the note as it reads it, so each expectation covers only the unlocks since the one
// before.
std::vector<std::string> TakeUnlocks() { return std::exchange(FaultyService::Get().unlocks, {}); }

TEST(Achievements, EveryKindHasItsIdentifier) {
  Player player;
  std::string ids;
  // Runs one past both ends: -1 and 24 have no identifier and add only a comma. The six names in
  // large stand for two ranges, 0 to 5 and 18 to 23.
  for (int kind = -1; kind <= 24; ++kind) ids += AchievementId(static_cast<ACHIEVEMENT>(kind)) + ",";
  const std::string large = "goat_found,fox_found,lizard_found,bear_found,lion_found,elephant_found,";
  EXPECT_EQ(ids, "," + large + "score_2000,score_3000,score_5000,score_7000,score_10000,score_20000," +
                     "penguin_found,sheep_found,bunny_found,gorilla_found,cat_found,owls_found," + large + ",");
}

TEST(Achievements, ReachTheServiceOnceForEachSignIn) {
  Player player({.prepare = [] { FaultyService::Install(Step::kSignIn); }});
  Native_Manager& client = Native_Manager::Instance();
  const auto signIn = [&] {
    // The answer to a sign-in can come as late as the next frame, so one is played before anything
    // is reported.
    client.Login();
    player.Step();
  };
  client.ReportScoreAchievements(2000);
  EXPECT_THAT(TakeUnlocks(), IsEmpty());

  FaultyService::Get().failing = Step::kNone;
  signIn();
  client.ReportScoreAchievements(1999);
  EXPECT_THAT(TakeUnlocks(), IsEmpty());
  client.ReportScoreAchievements(2000);
  client.ReportScoreAchievements(7000);
  // 2000 unlocks its own step; 7000 then adds the steps from 7000 down to 3000 but not 2000 again.
  EXPECT_THAT(TakeUnlocks(), ElementsAre("score_2000", "score_7000", "score_5000", "score_3000"));
  // A new sign-in forgets what was reported, so 2999 sends score_2000 once more.
  signIn();
  client.ReportScoreAchievements(2999);
  EXPECT_THAT(TakeUnlocks(), ElementsAre("score_2000"));
}

TEST(Achievements, AreEarnedInAClassicGameAndShownOnTheirScreen) {
  Player player({.prepare = [] {
    FaultyService::Install();
    // One short of the goal, so that the single 64 made below completes it.
    Profile().numCell[5] = GameData().hiddenCellTable[5] - 1;
  }});
  GAMESCENE_DATA game = ClassicGame("32 32 . . / 8 8 . .");
  game.m_Score = 1990;
  StartClassic(player, game);
  // The merges make 64 and 16, which takes the score from 1990 to 2070 and past 2000.
  PlayMove(player, LEFT);
  EXPECT_THAT(TakeUnlocks(), ElementsAre("owls_found", "score_2000"));
  ShowResult(player, 3000);
  EXPECT_THAT(TakeUnlocks(), ElementsAre("score_3000"));

  player.Tap("result_popup/home");
  player.Tap("main_menu/social");
  player.Tap("hall_of_fame/achievements");
  player.Until("achievements_screen/tally");
  player.Wait(0.5f);
  const std::string today = DayText(player.device.calendar.now);
  // Owls, 2000 and 3000 are earned; the 24 kinds share 18 different identifiers.
  EXPECT_EQ(player.TextOf("tally"), "3/18");
  EXPECT_THAT(player.TextOf("SuperCell_64"), HasSubstr(today));
  EXPECT_THAT(player.TextOf("Score_5000"), Not(HasSubstr(today)));
  EXPECT_THAT(FindFlaws(), IsEmpty());
  player.Back();
  player.Tap("hall_of_fame/close");
  player.Tap("main_menu/settings");
  player.Until("setting_popup");
}

TEST(Leaderboards, HoldClearedStagesAndOnlyScoresThatBeatTheBest) {
  Player player({.stage = RatedStage(), .prepare = [] { FaultyService::Install(); }});
  ShowResult(player, 2500);
  player.Tap("clear_popup/home");
  player.Tap("stage_list/back");
  for (const int score : {700, 900, 800}) {
    StartClassic(player, "2 4");
    ShowResult(player, score);
    player.Tap("result_popup/home");
    player.Until("main_menu");
  }
  // The classic scores stay below 2000, and the 2500 of the stage does not count towards the score
  // achievements.
  EXPECT_THAT(TakeUnlocks(), IsEmpty());

  player.Tap("main_menu/settings");
  player.Tap("setting_popup/leaderboards");
  player.Tap("leaderboards_screen/scores");
  // 800 came after 900 and did not beat it, so only two entries exist. The spaces keep a longer
  // number from matching.
  EXPECT_THAT(player.TextOf("rank_1"), HasSubstr(" 900 "));
  EXPECT_THAT(player.TextOf("rank_2"), HasSubstr(" 700 "));
  EXPECT_FALSE(player.Sees("rank_3"));
  player.Tap("leaderboards_screen/stages");
  EXPECT_THAT(player.TextOf("rank_1"), HasSubstr(Phrase("LEADERBOARD_STAGE_ENTRY", 1)));
  EXPECT_FALSE(player.Sees("rank_2"));
  EXPECT_THAT(FindFlaws(), IsEmpty());
}

TEST(SignIn, RunsOnlyTheLatestWaitingRequestAndARefusalDropsIt) {
  Player player({.prepare = [] { FaultyService::Install(Step::kSignIn); }});
  Native_Manager& client = Native_Manager::Instance();
  client.ShowAchievement();
  player.Wait(1);
  EXPECT_FALSE(player.Sees("achievements_screen"));

  // The service signs in from here on. Had the refused request been kept, its screen could still
  // open now.
  FaultyService::Get().failing = Step::kNone;
  client.ShowAchievement();
  client.ShowLeaderBoard();
  player.Until(Phrase("LEADERBOARD_CLASSIC_EMPTY"));
  EXPECT_THAT(FindFlaws(), IsEmpty());
  // With the leaderboards closed the main menu must be free, which shows that the earlier request
  // opened no screen underneath.
  player.Tap("leaderboards_screen/close");
  player.Wait(1);
  EXPECT_TRUE(player.CanTap("main_menu/play"));
}

TEST(SignIn, AnswersForASceneThatHasGoneAreDropped) {
  Player player;
  Buttons().Button_GoogleSave();
  // The scene is replaced before any frame has passed, so the answer finds its scene gone.
  MainSceneScript::Reload();
  player.Wait(1);
  EXPECT_FALSE(player.Sees(Phrase("SAVE_01")));
  EXPECT_TRUE(player.CanTap("main_menu/play"));
}

}  // namespace
}  // namespace wc
