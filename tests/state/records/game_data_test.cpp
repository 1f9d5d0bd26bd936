/*
 * Parses the shipped game data, either as it is or with a few values changed, and checks the
 * resulting tables or the error message. Changes are made in the parsed JSON, which is then turned
 * back into text for GameDataObject::Parse, so the rest of the asset stays valid and the change
 * alone explains the outcome. One test also compares the stage tables with the stage files in the
 * assets.
 */
#include "state/records/tables/game_data.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "board/rules/stage/stage_json.h"
#include "state/records/records_fixture.h"

namespace wc {
namespace {

using nlohmann::json;

TEST(GameData, RowsBecomeTheTables) {
  json asset = json::parse(ShippedGameData());
  asset["gameSettings"].push_back({{"key", "ADDED"}, {"value", 42}});
  // The asset gives a set once for its whole group, and the parser must copy it into the rows
  // below, here the third mission and the third piece.
  asset["missionSet"][1]["set"] = 70;
  asset["musicCollection"][1]["set"] = 80;
  // One character for each of the twelve layers, where x means that the layer sounds: here the
  // first, the third and the twelfth.
  asset["musicCollection"][1]["pieces"][2]["layers"] = "x.x........x";
  const GameDataObject data = GameDataObject::Parse(asset.dump());

  EXPECT_EQ(data.GetDictionary()["ADDED"], 42);
  EXPECT_EQ(data.missionSet[1].missionData[2].set, 70);
  const MusicCollectionData& piece = data.musicCollectionDataSet[1].missionData[2];
  EXPECT_EQ(piece.collectionSet, 80);
  EXPECT_THAT(piece.collectionData, testing::ElementsAre(1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1));
}

TEST(GameData, TheStageTablesAgreeWithTheStageFiles) {
  const GameDataObject data = GameDataObject::Parse(ShippedGameData());
  for (const auto& [theme, table] : {std::pair{"Normal", data.stageInfoData},
                                     {"Hard", data.stageInfoDataHard},
                                     {"Jungle", data.stageInfoDataTheme3}}) {
    // Goes one step past the table on purpose, because the file after the last row must not exist.
    // Rows count from 0 and files from 1, so row 0 belongs to 1.json.
    for (size_t id = 0; id <= table.size(); ++id) {
      const std::string file = fmt::format("assets/StageData/stage/{}/{}.json", theme, id + 1);
      const auto text = ReadFile(SourcePath(file));
      ASSERT_EQ(text.has_value(), id < table.size()) << file;
      // In that extra step there is no row either, and table[id] would be read out of bounds.
      if (!text) continue;
      EXPECT_EQ(static_cast<int>(ParseStage(*text, file).mapType), table[id].missionType) << file;
    }
  }
}

TEST(GameData, AFaultyRowIsNamed) {
  // Together these two rows give the third ratio only to a music piece, which does not count as
  // something to draw, so the third chest is refused.
  const json gold = {{"value", "5"}, {"ratio_normal", 1}, {"ratio_second", 1}};
  const json music = {{"value", "music_02"}, {"item_name", "PIECE"}, {"ratio_third", 1}};
  const json shipped = json::parse(ShippedGameData());
  const struct {
    // A JSON pointer to the value that is replaced. A final "-" appends to the array, which makes
    // a fourth mission, and a field that does not exist, such as prefab, is added.
    const char* place;
    json value;
    const char* message;
  } kCases[] = {
      {"/gameSettings/0/key", "RENAMED", "gameSettings GOLD_START: is missing"},
      {"/gameSettings/1/key", "GOLD_START", "gameSettings GOLD_START: is given twice"},
      {"/gameSettings/2/value", "5", "gameSettings[2].value must be a whole number"},
      {"/hiddenCellTable", {1, 2, 3}, "hiddenCellTable"},
      {"/missionSet", json::array(), "missionSet: is empty"},
      {"/missionSet/1/missionData/-", shipped["missionSet"][0]["missionData"][0], "missionSet[1]: needs exactly three"},
      {"/missionSet/2/missionData/0/target", 0, "missionSet[2]: has a mission without"},
      {"/tutorialData/0/prefab", "typo", "tutorialData[0] has the unknown field \"prefab\""},
      {"/musicCollection/0/pieces/0/layers", "x.x", "layers must be twelve"},
      {"/musicCollection/0/pieces/0/musicIdx", 12, "musicIdx must be 1 to 11"},
      {"/musicCollection/1/pieces/0", shipped["musicCollection"][0]["pieces"][0], "needs a key of its own"},
      {"/musicCollection/0/pieces", json::array(), "needs at least four pieces"},
      {"/randomBoxData/1/value", "50 gold", "randomBoxData[1] \"50 gold\": is no item"},
      {"/randomBoxData/1/ratio_second", -1, "has a negative ratio"},
      {"/randomBoxData", {gold, music}, "ratio_third: leaves its chest nothing to draw"},
      {"/MaxStageHard", 999, "rows for 999 stages"},
      {"/stageInfoData/0/missionType", 9, "stageInfoData[0]"},
  };
  for (const auto& c : kCases) {
    // A fresh copy for each case, so that one fault cannot hide behind an earlier one.
    json asset = shipped;
    asset[json::json_pointer(c.place)] = c.value;
    EXPECT_THAT([&] { GameDataObject::Parse(asset.dump()); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(c.message)));
  }
}

}  // namespace
}  // namespace wc
