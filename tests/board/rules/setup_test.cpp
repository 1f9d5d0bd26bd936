/*
 * Checks how a Simulator gets its starting state, either from a stage file or as a classic game
 * that is new or resumed. Assets are looked up through a function from key to text, so a test can
 * replace one file and pass other keys on to the project's assets. The later tests swipe once or
 * twice to check spawning, reports of new blocks and the key that depends on a swipe count.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "board/rules/saved_game.h"
#include "board/rules/stage/stage_json.h"
#include "support/common/project_paths.h"
#include "support/rules/board_picture.h"

namespace wc {
namespace {

using enum DRAG_DIRECTION;
using testing::HasSubstr;
using testing::ThrowsMessage;

TextAssets GameAssets() { return TextAssetsIn(SourcePath("assets")); }

TEST(Setup, TakesTheStageOfTheThemeAndTheNumbersOfTheLevel) {
  StageData stage = DrawStage("2f 4f", MapMissionType::Fruit, 5);
  // Replaces one stage file and leaves other lookups, such as the spawn tables, to the real
  // assets.
  const TextAssets assets = [&](const std::string& key) {
    return key == "StageData/stage/Jungle/8.json" ? WriteStageCompact(stage) : GameAssets()(key);
  };
  Simulator model;
  // Stage index 7 is file 8.json, as the file names count from one. The last argument picks the
  // level's entry from the per-level arrays.
  model.Setup(assets, StageKey(2, 7), 2);
  EXPECT_EQ(std::tuple(model.mapSizeX, model.moveLimit, model.creationTableID, model.fruitCount),
            std::tuple(5, 30, 3, 2));

  Simulator failed;
  // The bad entry has index 1 while level 0 is asked for, so entries of other levels are checked
  // as well.
  stage.creationLimitTable[1] = 9999;
  EXPECT_THAT([&] { failed.Setup(assets, StageKey(2, 7), 0); },
              ThrowsMessage<StageError>(HasSubstr("Jungle/8.json: creationLimitTable[1]")));
  EXPECT_THAT([&] { failed.Setup(assets, StageKey(1, 998), 0); },
              ThrowsMessage<StageError>(HasSubstr("Hard/999.json: cannot be read")));
  EXPECT_THAT([&] { failed.Setup(assets, SourcePath("assets")); },
              ThrowsMessage<StageError>(HasSubstr("cannot be read")));
  // A failed setup must leave no half-built board behind.
  EXPECT_TRUE(failed.grid.empty());
}

// The last row whose number is not above the highest block applies, so 128 still uses the row for
// 64; below the first number, as with 0, the first row does. Of two tables with id 7 the later one
// wins.
TEST(Setup, TheSpawnRowFollowsTheHighestBlock) {
  const CreationLevelTable tables{{{7, {{0, 2}}}, {7, {{1, 16}, {2, 64}, {3, 256}}}, {8, {{0, 2}}}}};
  for (auto [highest, step] : {std::pair{0, 1}, {8, 1}, {64, 2}, {128, 2}, {256, 3}, {512, 3}}) {
    EXPECT_EQ(UpdateCreationTable(tables, 7, highest)->step, step) << highest;
  }
}

TEST(Setup, ABoardWithoutNumbersSpawnsTwosAndFoursUntilItHasOne) {
  StageData stage = DrawStage("W", MapMissionType::Score, 8);
  stage.creationLimitTable[0] = 3;
  stage.creationLimit = 55;
  Simulator model = TesterModel(stage);
  // The wood slides and 55 blocks appear, about nine in ten of them 2s and the rest 4s.
  model.MovePanelTest(RIGHT);
  EXPECT_NEAR(std::ranges::count(PictureOf(model), '2'), 50, 4);
  EXPECT_FALSE(model.ExistBlock(8));
  model.MovePanelTest(LEFT);
  // At most nine 4s were on the board, which pair into four 8s at most, so the others must have
  // been spawned from the table.
  EXPECT_GE(std::ranges::count(PictureOf(model), '8'), 8);
}

TEST(Classic, StartsWithOneToEightSmallBlocks) {
  std::set<int> counts, values;
  for (int seed = 0; seed < 100; ++seed) {
    Simulator model(seed);
    model.SetupClassic(GameAssets(), MAPSIZE::MAP_3x3, {});
    // A grid cell is an optional block, and an empty one holds no value.
    const int count = std::ranges::count_if(model.grid, [](const auto& block) { return block.has_value(); });
    ASSERT_EQ(count, std::ssize(model.m_StageData->stages));
    counts.insert(count);
    values.insert(model.highNumber);
  }
  EXPECT_THAT(counts, testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
  EXPECT_THAT(values, testing::ElementsAre(2, 4, 8, 16));
}

// Two equal blocks side by side in the bottom row, so that a swipe to the left merges them at 0,0.
GAMESCENE_DATA SavedPair(int value) {
  return {.m_Score = 70,
          .m_PanelList = {{value, 0, 0, BlockType::Normal}, {value, 1, 0, BlockType::Normal}},
          .mapSize = MAPSIZE::MAP_5x5};
}

TEST(Classic, ResumesASavedGameAndRefusesABrokenOne) {
  GAMESCENE_DATA saved = SavedPair(8);
  saved.m_PanelList[1] = {4, 4, 1, BlockType::Normal, CellType1::TimeBomb, CellType2::Vine, CellType3::Leave2};
  saved.m_PanelList[1].attrValue1 = 6;
  saved.m_PanelList[1].goldBoxKey = true;
  Simulator model;
  model.SetupClassic(GameAssets(), saved, {});
  EXPECT_EQ(PictureOf(model), ". . . . 4t6vl2k / 8");
  EXPECT_EQ(model.score, 70);

  // The second block stands at x = 4, which a board of width 4 does not have.
  saved.mapSize = MAPSIZE::MAP_4x4;
  EXPECT_THROW(Simulator().SetupClassic(GameAssets(), saved, {}), StageError);
}

TEST(Classic, ReportsEveryNewBlockAndTheEnding) {
  Simulator model;
  model.isReal = true;
  // The records are static, so leftovers from an earlier test would show up below.
  ActionSet::Reset();
  model.SetupClassic(GameAssets(), SavedPair(8192), {});
  model.MovePanelTest(LEFT);
  // The spawned block is a 2 or a 4 in a random cell, so a pattern has to match it.
  EXPECT_THAT(DirectRecords(),
              testing::MatchesRegex(R"(BLOCKCREATE\(0,16384\)@0,0 SFX\(30\) BLOCKCREATE\(0,[24]\)@.,.)"));
  EXPECT_EQ(DeferredRecords(), "ENDING(0)@0,0 SCORE(16384)@0,0 SCORE_TURN(8192)@0,0");
}

// The key can appear when a 128 or a 256 is made, the box is closed and enough swipes were
// counted. Starting at 200, the DOWN swipe makes it 201, which is due; starting at 199 it makes
// 200, which is not.
TEST(Classic, GrantsTheKeyHalfOfTheTimeOnceItIsDue) {
  const struct {
    int value, swipes;
    bool boxOpen;
    int keys;
  } kCases[] = {{64, 200, false, 50}, {128, 200, false, 50}, {64, 199, false, 0},
                {64, 200, true, 0},   {32, 200, false, 0},   {256, 200, false, 0}};
  for (const auto& test : kCases) {
    int keys = 0;
    for (int seed = 0; seed < 100; ++seed) {
      int swipes = test.swipes;
      Simulator model(seed);
      model.isReal = true;
      // The first callback returns a reference, so the model counts in the local variable, which
      // outlives it.
      model.SetupClassic(GameAssets(), SavedPair(test.value),
                         {[&]() -> int& { return swipes; }, [&] { return test.boxOpen; }});
      model.MovePanelTest(DOWN);        // changes nothing, and counts
      model.GetDirectionFromStageAI();  // its trials must not count
      model.MovePanelTest(LEFT);
      const bool key = model.getCellContent({0, 0})->goldboxkey;
      // A granted key restarts the count and leaves 1. Otherwise both real swipes are added, 200
      // becoming 202, which also shows that the trials in between were not counted.
      ASSERT_EQ(swipes, key ? 1 : test.swipes + 2);
      keys += key;
    }
    // The integer division allows 16 either way around 50, and nothing at all where no key is
    // expected.
    EXPECT_NEAR(keys, test.keys, test.keys / 3) << test.value << " after " << test.swipes;
  }
}

}  // namespace
}  // namespace wc
