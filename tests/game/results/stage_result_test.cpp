/*
 * Ends stages with chosen scores and checks the popup against the stored profile. The result is
 * booked as the popup is created, before its stars are played, and the buttons then lead to the
 * list, into the same stage or to the next. The tables give the state before and the figures
 * expected after; each case gets a Player of its own.
 */
#include "board/rules/stage/stage_json.h"
#include "engine/assets/phrases.h"
#include "game/results/results.h"
#include "support/player/reported_events.h"

namespace wc {
namespace {

using testing::IsEmpty;

TEST(StageResult, AWonStageShowsWhatARestartFinds) {
  Player player({.gold = 100, .stage = EasyStage()});
  WinStage(player);
  player.Until("clear_popup");
  player.Until("new_best");
  EXPECT_EQ(NumberAt(player, "clear_popup/score"), Hub().m_Score);
  EXPECT_EQ(player.TextOf("total_stars"), "x 1");
  EXPECT_THAT(FindFlaws(), IsEmpty());
  // Read before the restart, which replaces what the popup and Hub() hold.
  const int score = Hub().m_Score, gold = NumberAt(player, "earned");
  player.Restart();
  EXPECT_EQ(Profile().coin, 100 + gold);
  EXPECT_EQ(Profile().totalStar, 1);
  EXPECT_EQ(Profile().GetScore(0).score, score);
}

struct Clear {
  const char* story;
  int totalBefore, starsBefore, score;
  // starsShown is for this score alone, while totalAfter adds just what exceeds starsBefore. From
  // 7 with 1 star, a score of 300 shows 3 and gives 7 + 2 = 9. The 30 gold come with the first
  // clear.
  int starsShown, totalAfter, gold;
  const char* milestone = nullptr;
};

// Milestones are tens reached or passed: 19 + 3 = 22 passes 20, 98 + 2 = 100 reaches the
// hundredth, and 40 + 1 pays nothing as 40 was already there.
const Clear kClears[]{
    {"a first clear earns a star whatever its score", 0, 0, 0, 1, 1, 30},
    {"one point short of two stars", 5, 0, 199, 1, 6, 30},
    {"only the stars above the record are added", 7, 1, 300, 3, 9, 0},
    {"a worse replay changes nothing", 19, 3, 200, 2, 19, 0},
    {"a milestone on the way", 19, 0, 300, 3, 22, 30, "GOLD_STAR_10"},
    {"every hundredth star pays more", 98, 0, 200, 2, 100, 30, "GOLD_STAR_50"},
    {"leaving a milestone does not pay it again", 40, 0, 100, 1, 41, 30},
};

TEST(StageResult, IsBookedAtOnceAndThenShown) {
  for (const Clear& clear : kClears) {
    // The crash directly follows the popup's creation, so the checks after the restart fail if
    // booking waits for the stars.
    for (const bool crashes : {false, true}) {
      SCOPED_TRACE(fmt::format("{}{}", clear.story, crashes ? ", with a crash" : ""));
      Player player({.gold = 0, .stage = RatedStage(), .prepare = [&] {
                       Profile().totalStar = clear.totalBefore;
                       Profile().GetScore(0).star = clear.starsBefore;
                       Profile().GetScore(0).score = 150;
                     }});
      const int milestone = clear.milestone ? Hub().gameSettingDict[clear.milestone] : 0;
      ShowResult(player, clear.score);
      if (!crashes) {
        AwaitStars(player);
        player.Wait(2.5f);
        for (int star = 1; star <= 3; ++star) {
          EXPECT_EQ(player.Sees(fmt::format("star_{}/star", star)), star <= clear.starsShown);
        }
        EXPECT_THAT(player.TextOf("total_stars"), testing::EndsWith(std::to_string(clear.totalAfter)));
        EXPECT_EQ(player.TextOf("clear_popup/gauge"), fmt::format("{}/20", clear.totalAfter));
        EXPECT_EQ(NumberAt(player, "earned"), clear.gold);
        // The label is absent when no milestone is due, which counts as 0.
        EXPECT_EQ(player.Sees("milestone_gold") ? NumberAt(player, "milestone_gold") : 0, milestone);
        EXPECT_EQ(player.Sees("new_best"), clear.score > 150);
        EXPECT_EQ(player.CanTap("clear_popup/box"), clear.totalAfter >= 20);
        EXPECT_THAT(FindFlaws(), IsEmpty());
      }
      player.CrashAndRestart();
      EXPECT_EQ(Profile().coin, clear.gold + milestone);
      EXPECT_EQ(Profile().totalStar, clear.totalAfter);
      EXPECT_EQ(Profile().lastOpenLevel, 0);
      const ScoreData& record = Profile().GetScore(0);
      EXPECT_EQ(record.star, std::max(clear.starsBefore, clear.starsShown));
      EXPECT_EQ(record.score, std::max(150, clear.score));
      EXPECT_EQ(record.clearCount, 1);
    }
  }
}

TEST(StageResult, EachWayOnIsTakenOnceHoweverOftenItIsPressed) {
  const struct {
    const char* button;
    GameMode mode;
    int stageNum;
    std::string report;
  } kWays[]{{"home", GameMode::StageSelect, 0, "HOME"},
            {"retry", GameMode::Stage, 0, "RETRY"},
            {"next", GameMode::Stage, 1, "NEXT"}};
  for (const auto& way : kWays) {
    SCOPED_TRACE(way.button);
    Player player({.assets = {{StageKey(0, 1), RatedStage()}}, .gold = 0, .stage = RatedStage()});
    ShowResult(player, 300);
    player.Wait(0.5f);
    // The point is taken once, since the button may be gone by the second tap.
    const Vec2 button = player.PointOf(fmt::format("clear_popup/{}", way.button));
    for (int tap = 0; tap < 3; ++tap) {
      player.TapAt(button);
      // The back key leads home by itself, so it would compete with retry and next if the first
      // press did not settle the way.
      player.Back();
    }
    player.Until(way.mode == GameMode::Stage ? "goal_box" : "stage_list");
    player.UntilGone("clear_popup");
    player.Wait(3);
    EXPECT_EQ(MainSceneScript::mode, way.mode);
    EXPECT_EQ(MainSceneScript::stageNum, way.stageNum);
    // One first clear pays 30; repeated presses must not pay again.
    EXPECT_EQ(Profile().coin, 30);
    EXPECT_EQ(std::ranges::count(TakeEvents(), "FlowInGame Success=" + way.report), 1);
  }
}

TEST(StageResult, TheBackKeyWaitsForTheStarsAndTheLastStageHasNoNext) {
  // With hard mode already open, its offer cannot come between the back key and the stage list.
  Player player({.stage = RatedStage(), .prepare = [] { Profile().SetHardModeOpened(true); }});
  MainSceneScript::stageNum = Data_Manager::StageCount() - 1;
  ShowResult(player, 300);
  player.Wait(0.5f);
  player.Back();
  EXPECT_FALSE(Data_Manager::isSceneLoading);
  EXPECT_FALSE(player.CanTap("clear_popup/next"));
  AwaitStars(player);
  player.Back();
  EXPECT_EQ(MainSceneScript::mode, GameMode::StageSelect);
}

TEST(StageResult, OffersAnEarnedThemeUntilItIsAccepted) {
  // Stage numbers count from 0, so 99 and 49 are the hundredth and the fiftieth stage.
  const struct {
    int theme, stageNum;
    std::string offer;
    bool (PlayerData::*isOpened)() const;
  } kThemes[]{{0, 99, "hard_open_popup", &PlayerData::isHardModeOpened},
              {1, 49, "jungle_open_popup", &PlayerData::isTheme3ModeOpened}};
  for (const auto& each : kThemes) {
    SCOPED_TRACE(each.offer);
    Player player({.stage = RatedStage()});
    Profile().SetCurrentTheme(each.theme);
    MainSceneScript::stageNum = each.stageNum;
    ShowResult(player, 100);
    // The offer comes before the retry. Refusing it leaves the result open and the theme locked,
    // so the next button brings it again.
    player.Tap("clear_popup/retry");
    player.Tap(each.offer + "/no");
    player.UntilGone(each.offer);
    EXPECT_FALSE((Profile().*each.isOpened)());

    player.Tap("clear_popup/next");
    player.Tap(each.offer + "/ok");
    player.Until("unlock_popup");
    player.Until([&] { return (Profile().*each.isOpened)(); }, "the unlock");
    // Accepting leads to the stage list, although next was pressed.
    EXPECT_EQ(MainSceneScript::mode, GameMode::StageSelect);
  }
}

}  // namespace
}  // namespace wc
