/*
 * Checks the displays around the board: goals, stage score with its stars, remaining moves,
 * Classic score and block counts. Scores and moves are fed in through the hub or by swipes, then
 * the player waits for the counting animations to end and reads the texts and pictures back. The
 * profile is set up in `prepare`, before the game begins.
 */
#include <gmock/gmock.h>

#include "engine/draw/image.h"
#include "game/items/item_play.h"
#include "ui/hud/goals/mission_stage_popup.h"
#include "ui/hud/stage/ui_stage_info.h"

namespace wc {
namespace {

using enum DRAG_DIRECTION;
using enum MapMissionType;
using testing::IsEmpty;

// Gives one character per star in display order, so "**." means that the first two are lit.
std::string LitStars() {
  std::string lit;
  for (const Ref<Image>& star : Hub().m_TopInfo_Stage->stars) lit += star->sprite.Name() == "icons/star" ? '*' : '.';
  return lit;
}

TEST(Goals, TheCardAndTheDisplayShowTheSame) {
  // What counts as one differs by mission. A goal with count 0 is left out, equal flags are added
  // up, a score mission shows its first star's threshold, floors count once whatever their level,
  // and bushes count while wood does not.
  const struct {
    const char* picture;
    StageSketch sketch;
    const char *phraseKey, *shown;
  } kCases[]{
      {"2", {.mission = Basic, .goals = {{64, 2}, {8, 0}, {16, 12}}}, "STAGE_01", "64 X 2 16 X 12"},
      {"2 .^8 .^16 .^8", {.mission = Flag}, "STAGE_03", "8 X 2 16 X 1"},
      {"2", {.mission = Score, .stars = {1500, 2000, 3000}}, "STAGE_02", "1500"},
      {"2f 4f 8", {.mission = Fruit}, "STAGE_05", "X 2"},
      {"2_1 ._4 ._2", {.mission = Tile}, "STAGE_06", "X 3"},
      {"2 B1 B4 W", {.mission = Bush}, "STAGE_07", "X 2"},
  };
  for (const auto& each : kCases) {
    SCOPED_TRACE(each.phraseKey);
    Player player({.stage = StageText(each.picture, each.sketch), .prepare = Owning({})});
    EXPECT_TRUE(player.Sees(Phrase(each.phraseKey)));
    EXPECT_EQ(player.TextOf("goal_card/goal"), each.shown);
    EXPECT_THAT(FindFlaws(), IsEmpty());
    player.UntilGone("goal_card");
    EXPECT_EQ(player.TextOf("goal_box"), Phrase("HUD_GOAL") + " " + each.shown);
    EXPECT_EQ(player.Sees("goal_box/flag"), each.sketch.mission == Flag);
  }
}

TEST(Goals, AnEntryCountsDownToItsTick) {
  Player player({.stage = StageText("2 2 / 4 4", {.mission = Basic, .goals = {{4, 1}, {8, 3}}})});
  PlayMove(player, LEFT);
  player.Wait(0.5f);
  EXPECT_TRUE(player.Sees("goal_1/tick"));
  // The move makes one 4 and one 8. The finished 4 loses its number and gets a tick, and the 8
  // goes from 3 to 2.
  EXPECT_EQ(player.TextOf("goal_box/goals"), "4 8 X 2");
}

TEST(GoalCard, ClosesOnceHoweverOftenItIsAsked) {
  Player player({.stage = StageText("2")});
  AwaitBoard(player);
  player.Tap("mission");
  player.Until("goal_card");
  int closings = 0;
  FindVisible("goal_card")->Get<MissionStagePopup>()->onCloseEvent = [&closings] { ++closings; };
  // The tap and the back key both ask the card to close, the second while the first is still being
  // carried out. The close event must fire once, since a listener would otherwise do its work
  // twice.
  player.TapAt({360, 640});
  player.Back();
  player.Wait(0.5f);
  EXPECT_FALSE(player.Sees("goal_card"));
  EXPECT_EQ(closings, 1);
}

// The stars sit at 60, 135 and 220 of the gauge's 220, and the fill runs evenly between them. A
// score of 300 is halfway from 200 to 400, so (135 + 220) / 2 = 177.5. Beyond the last threshold
// the fill stays at full, yet the third star is not lit by the score alone.
TEST(StageScore, FillsTheGaugeAndLightsTheStars) {
  const struct {
    std::array<int, 3> stars;
    int score;
    const char* lit;
    float share;
  } kCases[]{
      {{100, 200, 400}, 50, "...", 30 / 220.f},   {{100, 200, 400}, 100, "*..", 60 / 220.f},
      {{100, 200, 400}, 200, "**.", 135 / 220.f}, {{100, 200, 400}, 300, "**.", 177.5f / 220},
      {{100, 200, 400}, 9000, "**.", 1},          {{0, 0, 0}, 10, "*..", 60 / 220.f},
      {{300, 200, 100}, 500, "...", 20 / 220.f},
  };
  for (const auto& each : kCases) {
    SCOPED_TRACE(each.score);
    Player player({.stage = StageText("2", {.mission = Basic, .stars = each.stars, .goals = {{64, 1}}})});
    // The score arrives in two parts, the second right after the first, so the display must end at
    // the sum although its first count has hardly begun.
    Hub().AddScore(each.score - 4);
    Hub().AddScore(4);
    player.Wait(1);
    EXPECT_EQ(player.TextOf("score_strip/score"), std::to_string(each.score));
    EXPECT_EQ(LitStars(), each.lit);
    const Node& fill = *FindVisible("score_strip/gauge-fill");
    // The fill is never narrower than it is high, so share 0 means a width equal to its height.
    // Travel is what remains of the parent after both margins and that smallest width.
    const float travel = fill.parent()->size.x - 2 * fill.position.x - fill.size.y;
    EXPECT_NEAR((fill.size.x - fill.size.y) / travel, each.share, 0.001f);
  }
}

TEST(StageScore, TheThirdStarStaysLitThoughTheScoreIsStillCounting) {
  Player player({.stage = StageText("2", {.mission = Basic, .stars = {10, 20, 30}, .goals = {{64, 1}}})});
  Hub().AddScore(29);
  // At 29 of 30 the request must not light the star. With one more point it does, and the star has
  // to stay lit while the shown score is still catching up.
  Hub().m_TopInfo_Stage->GetLastStar();
  player.Wait(1);
  EXPECT_EQ(LitStars(), "**.");
  Hub().AddScore(1);
  Hub().m_TopInfo_Stage->GetLastStar();
  player.Wait(1);
  EXPECT_EQ(LitStars(), "***");
}

TEST(StageDisplay, WarnsAtFiveMovesAndTellsOnlyDesignersTheDifficulty) {
  for (const bool designer : {false, true}) {
    Player player({.launch = {.designer = designer}, .stage = StageText(". 2", {.moves = 6}), .prepare = [] {
                     Profile().GetScore(0).failCount = 5;
                   }});
    AwaitBoard(player);
    EXPECT_EQ(player.Sees("난이도 : EASY , 실패 : 5"), designer);
    EXPECT_FALSE(player.Sees(Phrase("HUD_FIVE_MOVES")));
    // Six moves become five, which is the count that brings up the warning.
    player.Swipe(LEFT);
    player.Until(Phrase("HUD_FIVE_MOVES"));
    player.UntilGone(Phrase("HUD_FIVE_MOVES"));
    EXPECT_EQ(player.TextOf("move_box/moves"), "5");
  }
}

TEST(ClassicDisplay, CountsAMergeIntoTheScore) {
  Player player;
  StartClassic(player, "32 32");
  player.Swipe(LEFT);
  player.Until("score_box/score_gain");
  EXPECT_EQ(player.TextOf("score_gain"), fmt::format("+ {}", Hub().m_Score - 100));
  player.UntilGone("score_gain");
  EXPECT_EQ(player.TextOf("score_box/score"), std::to_string(Hub().m_Score));
  EXPECT_THAT(FindFlaws(), IsEmpty());
}

TEST(BlockCounts, MakeSuperBlocksAndAnnounceOnlyTheFirst2048) {
  // Slots in the profile's count table. 2048 and 4096 are neighbours, but 16384 does not follow at
  // the distance its value suggests, so use these constants and do not compute the slot.
  constexpr int k2048 = 10, k4096 = 11, k16384 = 15;
  Player player;
  StartClassic(player, "1024 1024");
  PlayMove(player, LEFT);
  player.Until("board_size_notice");
  player.UntilGone("board_size_notice");
  // A 2048 turns super only when its count reaches the table's limit, so the check must stay false
  // until the loop ends. None of these later 2048s may bring the notice back.
  while (Profile().numCell[k2048] < GameData().hiddenCellTable[k2048]) {
    EXPECT_FALSE(Hub().CheckSuperCellNumber(2048));
    Hub().PlusCellGetNum(2048);
  }
  Hub().PlusCellGetNum(16384);
  player.Wait(0.5f);
  EXPECT_TRUE(Hub().CheckSuperCellNumber(2048));
  EXPECT_FALSE(player.Sees("board_size_notice"));
  EXPECT_EQ(Profile().numCell[k16384], 1);
  // Counting a 16384 must not touch the slot of another value.
  EXPECT_EQ(Profile().numCell[k4096], 0);
}

}  // namespace
}  // namespace wc
