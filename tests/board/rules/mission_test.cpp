/*
 * Checks when a stage counts as cleared or lost and what is queued at that moment. Tests draw a
 * board, set goals or limits, swipe, and then read the model's flags, its picture and its records.
 * Live models queue records; tester models are also used to compare how a rehearsal and a plain
 * test run treat spawned blocks.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/rules/board_picture.h"

namespace wc {
namespace {

using enum DRAG_DIRECTION;
using enum MapMissionType;

// Builds a 3x3 stage whose goals pair a number with the count wanted of it.
StageData BasicStage(const char* picture, std::vector<ConditionClearData> goals, int spawns = 0) {
  StageData stage = DrawStage(picture, Basic, 3);
  stage.conditionClears = std::move(goals);
  stage.creationLimit = spawns;
  return stage;
}

// One swipe to the left decides each case. A vine stops a block from sliding but not from being
// merged into, so a 4 next to a vined 4 keeps the game alive while two vined 4s do not. Leaves and
// walls rule the merge out altogether.
TEST(Mission, DecidesClearAndGameOver) {
  const struct {
    const char *what, *picture;
    MapMissionType mission;
    bool cleared, over;
    int left;
  } kCases[] = {
      {"no goal at all", "2", Basic, true, false, 0},
      {"the last flag", ".^4 4", Flag, true, false, 0},
      {"one flag of two", ".^4 4 .^4", Flag, false, false, 1},
      {"the last fruit, under a bomb", "2f 2b", Fruit, true, false, 0},
      {"one fruit of two", "2f 2 4f", Fruit, false, false, 1},
      {"the last floor", "2_1 2", Tile, true, false, 0},
      {"a floor of two layers", "2_2 2", Tile, false, false, 1},
      {"the last bush", "B1 2 2", Bush, true, false, 0},
      {"a thick bush", "B2 2 2", Bush, false, false, 1},
      {"a mission that is never cleared", "2 2", Triple, false, false, 0},
      {"a time bomb goes off", ". 4t1", Score, false, true, 0},
      {"but a clear wins over it", "2_1 2 4t1", Tile, true, false, 0},
      {"a full board", "2 4 2 / 4 2 4 / 2 4 2", Score, false, true, 0},
      {"with a pair", "2 4 2 / 4 2 4 / 4v 8 2", Score, false, false, 0},
      {"with a pair of vines", "2 4 2 / 4v 2 4 / 4v 8 2", Score, false, true, 0},
      {"with a pair under leaves", "2 4 2 / 4l1 2 4 / 4 8 2", Score, false, true, 0},
      {"with a pair across a wall", "2 4 2 / 4= 2 4 / 4 8 2", Score, false, true, 0},
      {"wood can still slide", "S S S / S S S / W . S", Score, false, false, 0},
      {"a free cell that nothing can reach", "S S S / S S 2v / 2| . .", Score, false, true, 0},
      {"a cleared bush is a free cell", "S S S / B1 S S / 2 2| S", Score, false, false, 0},
  };
  for (const auto& test : kCases) {
    SCOPED_TRACE(test.what);
    Simulator model = LiveModel(DrawStage(test.picture, test.mission, 3));
    model.MovePanelTest(LEFT);
    EXPECT_EQ(model.missionClear, test.cleared);
    EXPECT_EQ(model.over, test.over);
    EXPECT_EQ(model.GetLeftMissionCount(4), test.left);
  }
}

TEST(Mission, BasicCollectsOnlyWhatIsWantedAndCollectedBlocksHitNothing) {
  // Three 8s are made from the bottom row up. The second goal for 8 replaces the first and the
  // blank one is ignored, so two are collected and counted down from 2 to 1. The third stays and
  // breaks its floor, while the floors under the collected ones remain.
  Simulator model = LiveModel(BasicStage("4_1 4 / 4_1 4 / 4_1 4", {{8, 5}, {8, 2}, {}}, 1));
  model.MovePanelTest(LEFT);
  EXPECT_EQ(PictureOf(model), "8 / *_1 / *_1");
  EXPECT_EQ(DirectRecords(), "CLEAR_BASICMISSION(2,8)@0,0 CLEAR_BASICMISSION(1,8)@0,1 SFX(30)");
  EXPECT_TRUE(model.missionClear);
  // The remaining 8 could slide right, yet a cleared stage takes no more moves.
  model.MovePanelTest(RIGHT);
  EXPECT_EQ(model.moveCount, 1);
}

// The swipe moves the 8 and spawns the wanted 2 on the last move. Live and rehearsal models
// collect it and win without queuing a game over; the plain tester leaves it on the board.
TEST(Mission, ASpawnCanWinOnTheLastMoveButNotInTheTester) {
  StageData stage = BasicStage(". 8", {{2, 1}}, 1);
  stage.moveLimitArray[0] = 1;
  Simulator live = LiveModel(stage), rehearsal = TesterModel(stage), tester = TesterModel(stage);
  rehearsal.isRehearsal = true;
  for (Simulator* model : {&live, &rehearsal, &tester}) model->MovePanelTest(LEFT);
  EXPECT_TRUE(live.missionClear);
  EXPECT_EQ(DeferredRecords(), "");
  EXPECT_TRUE(rehearsal.missionClear);
  EXPECT_FALSE(tester.missionClear);
  EXPECT_TRUE(tester.ExistBlock(2));
}

TEST(Mission, ASpawnAfterTheHammerCanWin) {
  // With its lone 8 destroyed the board has nothing to slide, so the hammer itself triggers the
  // spawn.
  Simulator model = LiveModel(BasicStage("8", {{2, 1}}, 1));
  model.ItemBomb(0, 0);
  EXPECT_TRUE(model.missionClear);
}

// Neither block moves, but both 4s stand on flags for 4, so two are counted against a goal of one.
// Clearing must therefore not depend on hitting the target exactly.
TEST(Mission, FlagsMayCarryABasicGoalPastItsTarget) {
  Simulator model = TesterModel(BasicStage("4^4 / 4^4", {{4, 1}}));
  model.MovePanelTest(LEFT);
  EXPECT_TRUE(model.missionClear);
}

TEST(Mission, AScoreGoalIsAnnouncedOnceAndSpawnsNothing) {
  StageData stage = DrawStage("2 2");
  stage.clearScore = 4;
  stage.creationLimit = 1;
  Simulator model = LiveModel(stage);
  model.MovePanelTest(LEFT);
  // Merging two 2s scores 4, which just reaches the goal. The clear is queued between the score
  // and the turn's total, and the spawn is skipped.
  EXPECT_EQ(DeferredRecords(), "SCORE(4)@0,0 CLEAR_MISSION(0)@0,0 SCORE_TURN(4)@0,0");
  EXPECT_EQ(PictureOf(model), "4");
}

TEST(Mission, TheLastMoveQueuesGameOverAndTheNextSwipeFindsIt) {
  StageData stage = DrawStage("2 2");
  stage.moveLimitArray[0] = 1;
  Simulator model = LiveModel(stage);
  model.MovePanelTest(LEFT);
  EXPECT_EQ(DeferredRecords(), "SCORE(4)@0,0 GAMEOVER(0)@0,0 SCORE_TURN(4)@0,0");
  // The game over is only queued here; the next swipe sets the flag and leaves the 4 where it is.
  EXPECT_FALSE(model.over);
  model.MovePanelTest(RIGHT);
  EXPECT_TRUE(model.over);
  EXPECT_EQ(PictureOf(model), "4");
}

TEST(Mission, TheTesterReckonsBonusesAndStars) {
  StageData stage = DrawStage("64f 64 2048 W", Fruit);
  // The merge gives 128, the 19 moves left of 20 give 100 each, and the numbers on the final board
  // count twice: 128 + 1900 + 6144 = 8172. The second star is set at exactly that score and the
  // third one point above it.
  constexpr int kExpected = 128 + 19 * 100 + 2 * (1024 + 2048);
  stage.clearStar2 = kExpected;
  stage.clearStar3 = kExpected + 1;
  Simulator model = TesterModel(stage);
  model.MovePanelTest(LEFT);
  EXPECT_EQ(PictureOf(model), "1024 2048 W");
  EXPECT_EQ(model.score, kExpected);
  EXPECT_EQ(model.star, 2);
}

}  // namespace
}  // namespace wc
