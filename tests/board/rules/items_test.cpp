/*
 * Checks the items a player can use on a board: hammer, shuffle, remove-all and continue. Boards
 * are written as pictures, with the top row first and y counted from the bottom row, and are
 * compared again as pictures after the item was used. Effects are checked through the direct and
 * deferred records that the model queues.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "support/rules/board_picture.h"

namespace wc {
namespace {

using enum DRAG_DIRECTION;

// Leaves go first, then the vine, then the block itself. Destroying the 16 also takes one layer
// from its floor and from the leaves and bushes beside it, and the wall on its right does not
// shield the bush beyond. Striking leaves, a vine or a bush leaves the neighbours as they were.
TEST(Items, TheHammerTakesTheOutermostLayer) {
  const struct {
    const char *before, *after, *direct, *deferred;
  } kCases[] = {
      {". 8vl3_1 B1", ". 8vl2_1 B1", "BOMB(0)@1,0", "BREAK_LEAF(0)@1,0"},
      {". 8v_1 B1", ". 8_1 B1", "BOMB(0)@1,0 PARTICLE(4)@1,0", ""},
      {". B1_1 B1", ". *_1 B1", "BOMB(0)@1,0", "BREAK_BUSH(-1)@1,0 CLEAR_BUSH(-1)@1,0"},
      {". B3 / 2l2 16f_2| B2", ". B2 / 2l1 *_1 B1", "BOMB(0)@1,0 CLEAR_FRUIT(-1)@1,0",
       "BREAK_TILE(1)@1,0 BREAK_BUSH(0)@2,0 BREAK_LEAF(0)@0,0 BREAK_BUSH(0)@1,1"},
      {"2 Sl1", "2 Sl1", "", ""},
      {"2 W", "2 W", "", ""},
      {"2 ._1", "2 ._1", "", ""},
  };
  for (const auto& test : kCases) {
    SCOPED_TRACE(test.before);
    Simulator model = LiveModel(DrawStage(test.before));
    // The hammer reports success exactly when it queued a direct record.
    EXPECT_EQ(model.ItemBomb(1, 0), *test.direct != '\0');
    EXPECT_EQ(PictureOf(model), test.after);
    EXPECT_EQ(DirectRecords(), test.direct);
    EXPECT_EQ(DeferredRecords(), test.deferred);
    EXPECT_EQ(model.moveCount + model.score, 0);
  }
}

TEST(Items, TheHammerSpawnsOnlyWhenNothingCanSlideAndRefusesADyingBlock) {
  StageData stage = DrawStage("8_2 16");
  stage.creationLimit = 2;
  Simulator model = LiveModel(stage);
  // The struck 8 is now dying, shown as *, so a second blow is refused. The 16 can slide into its
  // cell, so nothing spawns until the 16 is struck too; then both spawns arrive.
  EXPECT_TRUE(model.ItemBomb(0, 0));
  EXPECT_FALSE(model.ItemBomb(0, 0));
  EXPECT_FALSE(model.ItemBomb(4, 0));
  EXPECT_EQ(PictureOf(model), "*_1 16");
  EXPECT_TRUE(model.ItemBomb(1, 0));
  EXPECT_EQ(std::ranges::count(PictureOf(model), '2'), 2);
}

TEST(Items, TheHammerOnTheLastFloorClearsTheStage) {
  Simulator model = LiveModel(DrawStage("2 ._1", MapMissionType::Tile));
  model.ItemBombFloor(1, 0);
  EXPECT_EQ(DirectRecords(), "BOMB(0)@1,0");
  EXPECT_EQ(DeferredRecords(), "BREAK_TILE(0)@1,0 CLEAR_TILE(0)@1,0");
  EXPECT_TRUE(model.missionClear);
}

// Stones, the bush and the vined 4 stay put. The 2 with its leaves, the wood and the empty cell
// can be arranged in 3! = 6 ways, so 600 seeds should give each about 100 times.
TEST(Items, TheShuffleDealsMovableBlocksEvenlyOverTheirCellsAndTheEmptyOnes) {
  std::map<std::string, int> seen;
  for (int seed = 0; seed < 600; ++seed) {
    Simulator model = LiveModel(DrawStage("S B2 4v / S S S / 2fl1 W .", MapMissionType::Score, 3), seed);
    model.ItemShuffle();
    ++seen[PictureOf(model)];
    ASSERT_EQ(DirectRecords(), "BLACKSMOKE(0)@0,0 BLACKSMOKE(0)@1,0");
    for (int x = 0; x < 3; ++x) {
      const SimCell* block = model.getCellContent({x, 0});
      // A dealt block has to know its new cell and keep no previous one.
      ASSERT_TRUE(!block || (block->position == IntVector{x, 0} && block->previousPosition == kNowhere));
    }
  }
  EXPECT_EQ(seen.size(), 6u);
  for (const auto& [picture, count] : seen) {
    EXPECT_THAT(picture, testing::StartsWith("S B2 4v / S S S /"));
    EXPECT_NEAR(count, 100, 35) << picture;
  }
}

TEST(Items, RemoveAllConsidersOnlyLivingNumbers) {
  // B2 and B4 are bushes with two and four layers, so their digits do not count as numbers.
  Simulator model = LiveModel(DrawStage("B2 B4 S / 2v 2 4"));
  EXPECT_FALSE(model.OnlyExistBlock(2));
  model.ItemBomb(2, 0);
  EXPECT_FALSE(model.ExistBlock(4));
  EXPECT_TRUE(model.OnlyExistBlock(2));
  // Reading the records also empties them, which keeps the hammer's record out of the last check.
  DirectRecords();
  // The 4 is already dying, so this queues nothing; the 2s, vined or not, vanish at once.
  model.DeleteBlock(4);
  model.DeleteBlock(2);
  EXPECT_EQ(PictureOf(model), "B2 B4 S / . . *");
  EXPECT_EQ(DirectRecords(), "BOMB_REMOVE(0)@0,0 BOMB_REMOVE(0)@1,0");
}

// In the first case both 2s go, then the 4 at 0,0. In the second, six are asked for but the 16
// stays as the last plain number. Numbers with fruit, vine, leaves or a time bomb are not plain
// and are passed over.
TEST(Items, TheContinueTakesTheSmallestPlainNumbersAndLeavesOne) {
  const struct {
    const char* before;
    int count;
    const char* after;
  } kCases[] = {
      {"2 4 / 4 8 4 2", 3, ". 4 / . 8 4"},
      {"16 4 8 2", 6, "16"},
      {"2f 2v 2l1 8 / W B2 2t3", 6, "2f 2v 2l1 8 / W B2 2t3"},
      {"S", 3, "S"},
  };
  for (const auto& test : kCases) {
    Simulator model = TesterModel(DrawStage(test.before));
    model.RemoveCellContinue(test.count);
    EXPECT_EQ(PictureOf(model), test.after);
  }
  EXPECT_EQ(TesterModel(DrawStage("2 2f 2v 2l1 / W S 4")).deleteCountCell(), 11);
}

}  // namespace
}  // namespace wc
