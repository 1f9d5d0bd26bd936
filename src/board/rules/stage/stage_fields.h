/*
 * Ties the JSON keys of a stage file to the members they fill, and sets the highest number that
 * its enumerations may hold. One Visit serves both directions: the reader passes a mutable record
 * and assigns to its members, the writer passes a const one and takes their values. A member
 * without a line here is neither read nor written. The order of the lines is also the order of
 * keys in written files.
 */
#pragma once

#include "board/rules/stage/record_reader.h"
#include "board/rules/stage/stage_data.h"

// The keys of a stage file, for its reader and its writers.

namespace wc {

// Read refuses numbers outside 0 to this one, so an enumerator added after the one named must take
// its place here. MAPSIZE gets no such limit in this header: a number that is none of its named
// values makes the stage use mapSizeX and mapSizeY.
template <>
inline constexpr int kLastValue<CellType> = static_cast<int>(CellType::Reverse);
template <>
inline constexpr int kLastValue<BlockType> = static_cast<int>(BlockType::Bush4);
template <>
inline constexpr int kLastValue<CellType1> = static_cast<int>(CellType1::TimeBomb);
template <>
inline constexpr int kLastValue<CellType2> = static_cast<int>(CellType2::Vine);
template <>
inline constexpr int kLastValue<CellType3> = static_cast<int>(CellType3::Leave4);
template <>
inline constexpr int kLastValue<ToolItemType> = static_cast<int>(ToolItemType::BRICK);
template <>
inline constexpr int kLastValue<MapMissionType> = static_cast<int>(MapMissionType::Classic);

template <>
struct RecordFields<CellData> {
  // The reader skips keys it does not know, so a key that differs from the file's spelling raises
  // no error and its member just keeps the default.
  static void Visit(auto& cell, auto&& field) {
    field("x", cell.x);
    field("y", cell.y);
    field("data", cell.data);
    field("uid", cell.uid);
    field("tileType", cell.tileType);
    field("blockType", cell.blockType);
    field("attrType1", cell.attrType1);
    field("attrType2", cell.attrType2);
    field("attrType3", cell.attrType3);
    field("attr1", cell.attr1);
    field("attr2", cell.attr2);
    field("attr3", cell.attr3);
    field("attrValue1", cell.attrValue1);
    field("attrValue2", cell.attrValue2);
    field("attrValue3", cell.attrValue3);
    field("goldboxKey", cell.goldboxKey);
  }
};

template <>
struct RecordFields<TileData> {
  // A tile without a targetBlock key keeps kNoFlag, not 0.
  static void Visit(auto& tile, auto&& field) {
    field("x", tile.x);
    field("y", tile.y);
    field("data", tile.data);
    field("targetBlock", tile.targetBlock);
    field("floor", tile.floor);
  }
};

template <>
struct RecordFields<ConditionClearData> {
  static void Visit(auto& condition, auto&& field) {
    field("blockID", condition.blockID);
    field("count", condition.count);
    field("clearCount", condition.clearCount);
  }
};

template <>
struct RecordFields<StageData> {
  static void Visit(auto& stage, auto&& field) {
    field("stages", stage.stages);
    field("tiles", stage.tiles);
    field("conditionClears", stage.conditionClears);
    field("mapType", stage.mapType);
    field("moveLimit", stage.moveLimit);
    // The reader fills a short array up with zeros and cuts a long one to three entries, so the
    // record cannot show how many the file gave. GivesLevels looks at the JSON itself for that
    // reason.
    field("moveLimitArray", stage.moveLimitArray);
    field("clearStar3", stage.clearStar3);
    field("clearStar2", stage.clearStar2);
    field("creationLimit", stage.creationLimit);
    field("creationLimitTable", stage.creationLimitTable);
    field("clearScore", stage.clearScore);
    field("musicNumber", stage.musicNumber);
    field("itemLimit_Hammer", stage.itemLimit_Hammer);
    field("itemLimit_Shuffle", stage.itemLimit_Shuffle);
    field("itemLimit_AddMove", stage.itemLimit_AddMove);
    field("bonusBox", stage.bonusBox);
    field("memo", stage.memo);
    field("mapName", stage.mapName);
    field("tutorialPrefabName", stage.tutorialPrefabName);
    field("mapSize", stage.mapSize);
    field("mapSizeX", stage.mapSizeX);
    field("mapSizeY", stage.mapSizeY);
    field("bricks", stage.bricks);
  }
};

}  // namespace wc
