/*
 * Checks reading and writing of stage files and spawn tables as JSON. Bad input has to raise a
 * StageError that starts with the file name and the path of the faulty field, while missing and
 * unknown keys are accepted. Two writers are compared with the reader: the indented one spells out
 * defaults and the compact one leaves them out, yet a stage has to come back equal.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "board/rules/stage/stage_json.h"
#include "support/rules/board_picture.h"

namespace wc {
namespace {

using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

TEST(StageJson, BadInputNamesTheFileAndTheField) {
  // Several inputs guard against quiet damage. 4294967298 is 2^32 + 2 and would wrap to 2 in 32
  // bits, and 1e999 exceeds a double. The 100,000 nested brackets must end in an ordinary error
  // and not exhaust the stack. A uid of 6 is no power of two, and 32768 is one but too large.
  const std::pair<std::string, std::string> kCases[] = {
      {"", "is not JSON"},
      {R"({"stages": [)", "is not JSON"},
      {R"({"clearScore": 1e999})", "holds too large"},
      {"[]", "must be an object"},
      {R"({"stages": )" + std::string(100'000, '[') + std::string(100'000, ']') + "}", "stages[0]: "},
      {R"({"stages": {}})", "stages: "},
      {R"({"stages": [{}, {"uid": "2"}]})", "stages[1].uid: "},
      {R"({"clearScore": 1.5})", "clearScore: "},
      {R"({"clearScore": 4294967298})", "clearScore: is too large: at most 2147483647"},
      {R"({"clearScore": 99999999999999999999})", "clearScore: is too large: at most 2147483647"},
      {R"({"clearScore": -3e9})", "clearScore: is too small: at least -2147483648"},
      {R"({"memo": 3})", "memo: "},
      {R"({"bricks": [false, 1]})", "bricks[1]: "},
      {R"({"stages": [{"blockType": 8}]})", "stages[0].blockType: "},
      {R"({"stages": [{"attrType3": -1}]})", "stages[0].attrType3: "},
      {R"({"mapType": 10})", "mapType: "},
      {R"({"mapType": 9})", "mapType: "},
      {R"({"mapSize": 6})", "mapSize: "},
      {R"({"stages": [{"x": 3, "uid": 2, "blockType": 1}]})", "stages[0].x: "},
      {R"({"stages": [{"uid": 6, "blockType": 1}]})", "stages[0].uid: "},
      {R"({"stages": [{"uid": 32768, "blockType": 1}]})", "stages[0].uid: "},
      {R"({"stages": [{"x": 1, "uid": 2, "blockType": 1, "attrType1": 4}]})",
       "stages[0].attrValue1: must be at least 1 for the time bomb at 1,0"},
      {R"({"tiles": [{"y": -1}]})", "tiles[0].y: "},
      {R"({"tiles": [{"targetBlock": 0}]})", "tiles[0].targetBlock: "},
      {R"({"tiles": [{"targetBlock": 8192}]})", "tiles[0].targetBlock: "},
      {R"({"tiles": [{"floor": 5}]})", "tiles[0].floor: "},
      {R"({"conditionClears": [{"blockID": 1, "count": 1}]})", "conditionClears[0].blockID: "},
      {R"({"moveLimitArray": [1, 2]})", "moveLimitArray: "},
      {R"({"creationLimitTable": []})", "creationLimitTable: "},
      {R"({"musicNumber": 11})", "musicNumber: "},
  };
  for (const auto& test : kCases) {
    // Matching just the start pins down file and field and leaves most of the wording free to
    // change.
    EXPECT_THAT([&] { ParseStage(test.first, "7.json"); },
                ThrowsMessage<StageError>(StartsWith("7.json: " + test.second)))
        << test.first.substr(0, 80);
  }
}

TEST(StageJson, BadSpawnTablesNameTheFileAndTheField) {
  // Each entry is pasted between the brackets of the group list, so the empty one gives a group
  // without rows. A row needs a full list of weights: one that is too short or sums to zero is
  // refused, and so is a negative weight even though 5 - 1 is still positive.
  const std::pair<std::string, std::string> kCases[] = {
      {"", "group: "},
      {R"({"creationTable": [1]})", "group[0].creationTable: "},
      {R"({"creationTable": [0,0,0,0,0,0,0,0,0,0,0,0]})", "group[0].creationTable: "},
      {R"({"creationTable": [5,-1,0,0,0,0,0,0,0,0,0,0]})", "group[0].creationTable: "},
      {R"({"highNumber": true})", "group[0].highNumber: "},
  };
  for (const auto& test : kCases) {
    EXPECT_THAT([&] { ParseSpawnTables(R"({"table": [{"group": [)" + test.first + "]}]}", "t.json"); },
                ThrowsMessage<StageError>(StartsWith("t.json: table[0]." + test.second)));
  }
}

TEST(StageJson, MissingAndUnknownKeysAndUnfinishedStagesAreLegal) {
  // The block entry with uid -1 is not held to the board limits, so x = 50 passes. A null memo is
  // accepted like a missing one, and a tile without a target gets kNoFlag.
  const StageData stage = ParseStage(R"({"colour": [1], "memo": null, "stages": [{"x": 50, "uid": -1}], "tiles": [{}],
      "conditionClears": [{}], "mapSize": 9, "mapSizeX": 3, "mapSizeY": 5})",
                                     "");
  EXPECT_EQ(stage.tiles[0].targetBlock, kNoFlag);
  EXPECT_EQ(stage.creationLimitTable, kStandardSpawnGroups);
  // The separate width and height apply here: 3 times 5 gives 15 cells.
  EXPECT_EQ(TesterModel(stage).grid.size(), 15u);
  // A draft may hold a table that is too short, which is filled up with zeros.
  EXPECT_EQ(ParseStageDraft(R"({"creationLimitTable": [4], "tiles": [{"x": 9}]})", "").creationLimitTable,
            (std::array{4, 0, 0}));
}

TEST(StageJson, BothWritersKeepTheMeaning) {
  StageData stage = DrawStage("2t3v| B2l4 .^8 / W S= 4k_2 / .", MapMissionType::Flag, 3);
  // Quotes and letters outside ASCII have to survive escaping and reading back.
  stage.memo = "모서리 \"first\"";
  stage.itemLimit_Shuffle = true;
  stage.conditionClears = {{8, 2}};
  // The stages are compared as a whole, so a field that either side forgets would show up once it
  // differs from its default.
  EXPECT_EQ(ParseStage(WriteStageCompact(stage), ""), stage);

  // This entry has uid -1 but sets other fields, and the indented writer has to keep them.
  stage.stages.push_back({.uid = -1, .tileType = CellType::Stop, .attr2 = ToolItemType::BRICK});
  EXPECT_EQ(ParseStage(WriteStageIndented(stage), ""), stage);
  // The zero is written although it is the default.
  EXPECT_THAT(WriteStageIndented(stage), HasSubstr("\n    \"moveLimit\": 0,\n    \"moveLimitArray\""));
}

TEST(StageJson, TheCompactWriterLeavesDefaultsOut) {
  const StageData stage{.stages = {{.x = 1, .uid = -1}, {.y = 2, .blockType = BlockType::Stone}},
                        .tiles = {{.x = 1}, {.floor = 1}},
                        .conditionClears = {{}},
                        .bricks = std::vector<bool>(25)};
  // The entry with uid -1, the tile that sets nothing but a position, the blank goal and the 25
  // false bricks all vanish. The kept entries lose their zero coordinates too, so a reader has to
  // fill in the same defaults.
  EXPECT_EQ(WriteStageCompact(stage), "{\"stages\":[{\"y\":2,\"blockType\":2}],\"tiles\":[{\"floor\":1}]}\n");
}

}  // namespace
}  // namespace wc
