/*
 * Swipes small boards drawn as text and compares what comes out: the picture, the score, the
 * counters and the records queued for the view. DrawStage turns a picture into a stage,
 * TesterModel or LiveModel makes a Simulator of it, MovePanelTest plays one swipe, and PictureOf
 * or the record functions read the result. The live model queues records and the tester model
 * queues none, yet both must reach the same board and score.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/rules/board_picture.h"

namespace wc {
namespace {

using enum DRAG_DIRECTION;
using enum MapMissionType;

TEST(Turn, SlidesMergesAndHitsObstacles) {
  // Slashes part the rows from the top down, so the last row is y = 0, and the board is four cells
  // wide. The picture after a swipe leaves out walls, empty cells at the end of a row and empty
  // rows at the top. So "2| . 2" becomes "2 2": the second 2 slides to x = 1 and the wall stops it
  // there.
  const struct {
    const char *what, *before;
    DRAG_DIRECTION direction;
    const char* after;
    int score;
  } kCases[] = {
      {"pairs merge from the swiped edge", "2 2 2 2", LEFT, "4 4", 8},
      {"also to the right", "2 2 2", RIGHT, ". . 2 4", 4},
      {"up is toward larger y", "2 / 2 / 2", UP, "4 / 2 / . / .", 4},
      {"a new block does not merge again", "2 2 4", LEFT, "4 4", 4},
      {"a wall keeps equals apart", "2| . 2", LEFT, "2 2", 0},
      {"also a wall between rows", "2 / .= / 2", DOWN, "2 / 2", 0},
      {"wood slides and never merges", ". W . W", LEFT, "W W", 0},
      {"stones and bushes stay", ". S . B2 / 2 S . 2", LEFT, ". S . B2 / 2 S 2", 0},
      {"a number does not merge into a bush's level", "B2 2", LEFT, "B2 2", 0},
      {"leaves slide but do not merge either way", ". 2l1 2 2l1", LEFT, "2l1 2 2l1", 0},
      {"a vine holds its block", "2 . 2v", LEFT, "2 . 2v", 0},
      {"a merge into a vine cuts it", ". 2v . 2", LEFT, ". 4", 4},
      {"a bomb takes both and keeps its cell for the swipe", "8b 8 . 8", LEFT, "* 8", 0},
      {"a bomb beats reverse", "8r 8b", LEFT, "*", 0},
      {"reverse halves", "8r 8f", LEFT, "4", 4},
      {"nothing is below 2", "2 2r", LEFT, "2", 2},
      {"two reverses cancel", "8r 8r", LEFT, "16", 16},
      {"a merge defuses a time bomb and carries no key on", "4t1 4k", LEFT, "8", 8},
      {"values stop at 16384 and points do not", "16384 16384", LEFT, "16384", 32768},
      {"time bombs tick, moved or not", "2t3 . 4t5", LEFT, "2t2 4t4", 0},
      {"but not when nothing changed", "2t3 4", LEFT, "2t3 4", 0},
      {"only a merge breaks a floor", "2_2 2_1 4", LEFT, "4_1 4_1", 4},
      {"a merge hits through walls", "B1= / 2 2 / B3l2", LEFT, "* / 4 / B2l1", 4},
      {"two merges hit twice", "2 2 / B4 / 4 4", LEFT, "4 / B2 / 8", 12},
      {"a bomb merge hits nothing", "B1 / 2b_1 2", LEFT, "B1 / *_1", 0},
      {"a flag is met even by a swipe that changes nothing", "4^4 2^4", LEFT, "4 2^4", 0},
      {"a flag takes its floor along", ".^4_2 4", LEFT, "4", 0},
      {"a floor takes its flag along", "2^8_1 2", LEFT, "4", 4},
  };
  for (const auto& test : kCases) {
    SCOPED_TRACE(test.what);
    for (auto make : {TesterModel, LiveModel}) {
      Simulator model = make(DrawStage(test.before), 0);
      model.MovePanelTest(test.direction);
      EXPECT_EQ(PictureOf(model), test.after);
      EXPECT_EQ(model.score, test.score);
      // Checked for swipes that change nothing as well, so the two counters must advance together
      // or not at all.
      EXPECT_EQ(model.moveCount, model.moveCountDown);
    }
  }
}

TEST(Turn, QueuesRecordsInOrder) {
  // Clear records for fruits, floors and flags start with how many are left: three fruits are
  // drawn in the first row, so its merge gives 2 and then 1. Records of a struck bush carry one
  // less than the level left, so B2 gives 0 and B1 gives -1. SCORE_TURN closes a scoring turn with
  // the sum, as 16 + 8 = 24 in the second row, where the bomb merge adds only a particle.
  const struct {
    const char* picture;
    MapMissionType mission;
    const char *direct, *deferred;
  } kCases[] = {
      {"2fv 2fk / 4f", Fruit, "SFX(30)",
       "CLEAR_FRUIT(2)@0,1 CLEAR_FRUIT(1)@0,1 GOLDBOXKEY(0)@0,1 PARTICLE(4)@0,1 SCORE(4)@0,1 SCORE_TURN(4)@0,0"},
      {"2b 2 / 4t3 . 4 / 8 8", Score, "SFX(30)",
       "SCORE(16)@0,0 PARTICLE(8)@0,2 PARTICLE(14)@0,1 SCORE(8)@0,1 SCORE_TURN(24)@0,0"},
      {". 8vl1 8t1 / B1 2_1 2 / 8t2 B2 ._1", Tile, "SFX(30)",
       "SCORE(4)@1,1 SFX(42) BREAK_TILE(0)@1,1 CLEAR_TILE(1)@1,1 BREAK_BUSH(-1)@0,1 CLEAR_BUSH(-1)@0,1 "
       "BREAK_LEAF(-1)@1,2 CLEAR_LEAF(0)@1,2 BREAK_BUSH(0)@1,0 PARTICLE(9)@2,2 SCORE_TURN(4)@0,0"},
      {".^8 8 .^2", Flag, "SFX(30)", "CLEAR_FLAG(1,8)@0,0"},
      {"2 4", Score, "", ""},
  };
  for (const auto& test : kCases) {
    SCOPED_TRACE(test.picture);
    Simulator model = LiveModel(DrawStage(test.picture, test.mission));
    model.MovePanelTest(LEFT);
    EXPECT_EQ(DirectRecords(), test.direct);
    EXPECT_EQ(DeferredRecords(), test.deferred);

    // The record functions take no model, so what the live turn queued must be gone by now for the
    // quiet boards to read as empty.
    for (bool rehearses : {false, true}) {
      Simulator quiet = TesterModel(DrawStage(test.picture, test.mission));
      quiet.isRehearsal = rehearses;
      quiet.MovePanelTest(LEFT);
      EXPECT_EQ(DirectRecords() + DeferredRecords(), "");
    }
  }
}

TEST(Turn, AStreakEarnsComboAndPraiseByBoardSize) {
  // The merge of two 32s pays 64, the combo 50 and the praise 100. Classic halves each part on a
  // side of 5 and quarters it on a side of 6, where 50 becomes 12 because the parts are rounded
  // down one by one. A side of 7 pays the full 214. The SCORE record stays at 64 in each case, and
  // only SCORE_TURN shows the cut.
  const struct {
    MapMissionType mission;
    int side, turnScore;
  } kCases[] = {{Score, 5, 64 + 50 + 100}, {Classic, 5, 32 + 25 + 50}, {Classic, 6, 16 + 12 + 25}, {Classic, 7, 214}};
  for (const auto& test : kCases) {
    Simulator model = LiveModel(DrawStage("32 32", test.mission, test.side));
    model.comboCount = 4;
    model.MovePanelTest(DOWN);
    EXPECT_EQ(model.comboCount, 4) << "a swipe that changes nothing keeps the streak";
    model.MovePanelTest(LEFT);
    EXPECT_EQ(DeferredRecords(),
              "SCORE(64)@0,0 COMBO(5)@0,0 PRASING(5)@0,0 SCORE_TURN(" + std::to_string(test.turnScore) + ")@0,0");
    // This swipe moves blocks but merges none, which ends the streak and adds no points.
    model.MovePanelTest(RIGHT);
    EXPECT_EQ(model.comboCount, 0);
    EXPECT_EQ(model.score, test.turnScore);
  }
}

TEST(Turn, RecordsTheBestDoublingMerge) {
  // The rows become 4 8 and 8 32. The 32 is the largest result, but a reverse made it by halving,
  // so the best is 8, reached twice.
  Simulator model = TesterModel(DrawStage("2 2 4 4 / 4 4 64r 64"));
  model.MovePanelTest(LEFT);
  EXPECT_EQ(std::pair(model.bestMerge, model.bestMergeCount), std::pair(8, 2));
}

TEST(Turn, TellsTheViewWhereBlocksCameFrom) {
  // Stones leave only the middle row to move. The swipe frees the right end of that row and the
  // merge breaks the bush above it, so two cells are open for up to three new blocks, and the
  // places of the new blocks are certain.
  StageData stage = DrawStage("B1 S S / 2 2 8 / S S S", Score, 3);
  stage.creationLimit = 3;
  Simulator model = LiveModel(stage);
  model.MovePanelTest(LEFT);
  ASSERT_EQ(PictureOf(model), "2 S S / 4 8 2 / S S S");

  const SimCell &merged = *model.getCellContent({0, 1}), &spawned = *model.getCellContent({0, 2});
  ASSERT_EQ(merged.mergedFrom.value().size(), 2u);
  // The block that moved comes first and the one it ran into second; the view relies on this order
  // to tell them apart.
  EXPECT_EQ((*merged.mergedFrom)[0].previousPosition, (IntVector{1, 1}));
  EXPECT_EQ((*merged.mergedFrom)[1].previousPosition, (IntVector{0, 1}));
  EXPECT_EQ(merged.previousPosition, kNowhere);
  EXPECT_EQ(model.getCellContent({1, 1})->previousPosition, (IntVector{2, 1}));
  EXPECT_TRUE(spawned.removeTile && spawned.removeTile->isBush());

  model.MoveReset();
  // Both references still point into the model, so this reads the same cells after the reset has
  // emptied their traces of the turn.
  EXPECT_FALSE(merged.mergedFrom || merged.isMergedFrom || spawned.removeTile);
}

TEST(Turn, AReverseMergeOfTwosShowsTheMovingTwoAsATwo) {
  Simulator model = LiveModel(DrawStage("2 2r"));
  model.MovePanelTest(LEFT);
  const SimCell& merged = *model.getCellContent({0, 0});
  EXPECT_EQ(merged.uid, 2);
  EXPECT_EQ((*merged.mergedFrom)[0].uid, 2);
}

}  // namespace
}  // namespace wc
