#pragma once

#include <array>
#include <string>
#include <vector>

#include "board/rules/board_types.h"

// The records of a stage file, with their fields in the file's order. x counts from the left, y from the bottom.

namespace wc {

// The cell kinds of older stage files, which only the level editor converts.
enum class CellType { Normal, Stop, Bomb, Reverse };

// The level editor's tools.
enum class ToolItemType {
  NONE,
  FRUIT,
  BOMB,
  REVERSE,
  TIMEBOMB,
  VINE,
  LEAVES,
  BLOCK,
  STONE,
  WOOD,
  BUSH,
  FLOOR,
  FLAG,
  REMOVE,
  BRICK
};

// Difficulty levels: 0 hard, 1 normal, 2 easy.
inline constexpr int kLevelCount = 3;
inline constexpr std::array<int, kLevelCount> kStandardSpawnGroups{1, 2, 3};
inline constexpr int kMaxFloor = 4;
inline constexpr int kNoFlag = -1;

// One cell's block.
struct CellData {
  int x = 0;
  int y = 0;
  std::string data;  // the editor's label
  int uid = 0;       // a Normal block's value, or the level a bush was painted with
  CellType tileType = CellType::Normal;
  BlockType blockType = BlockType::None;  // None: the cell is empty, whatever else the record says
  CellType1 attrType1 = CellType1::None;
  CellType2 attrType2 = CellType2::None;
  CellType3 attrType3 = CellType3::None;
  ToolItemType attr1 = ToolItemType::NONE, attr2 = ToolItemType::NONE, attr3 = ToolItemType::NONE;
  int attrValue1 = 0;  // a time bomb's moves left
  int attrValue2 = 0;
  int attrValue3 = 0;
  bool goldboxKey = false;

  bool operator==(const CellData&) const = default;
};

// One cell's floor and flag.
struct TileData {
  int x = 0;
  int y = 0;
  std::string data;           // the editor's label
  int targetBlock = kNoFlag;  // the value that must come to rest here
  int floor = 0;              // layers still to break

  bool operator==(const TileData&) const = default;
};

// One target of a Basic mission. Ignored unless `count` is positive.
struct ConditionClearData {
  int blockID = 0;
  int count = 0;
  int clearCount = 0;

  bool operator==(const ConditionClearData&) const = default;
};

struct StageData {
  std::vector<CellData> stages;
  std::vector<TileData> tiles;
  std::vector<ConditionClearData> conditionClears;
  MapMissionType mapType = MapMissionType::Basic;
  int moveLimit = 0;                              // not read by the game
  std::array<int, kLevelCount> moveLimitArray{};  // by difficulty level
  int clearStar3 = 0;
  int clearStar2 = 0;
  int creationLimit = 0;                              // blocks spawned after a move
  std::array<int, kLevelCount> creationLimitTable{};  // spawn-table group by difficulty level
  int clearScore = 0;                                 // one star, and the goal of a Score mission
  int musicNumber = 0;
  bool itemLimit_Hammer = false;
  bool itemLimit_Shuffle = false;
  bool itemLimit_AddMove = false;
  bool bonusBox = false;
  std::string memo;
  std::string mapName;
  std::string tutorialPrefabName;
  MAPSIZE mapSize = MAPSIZE::MAP_3x3;
  int mapSizeX = 0;  // these two count only while mapSize is none of its named values
  int mapSizeY = 0;
  std::vector<bool> bricks;  // the wall lattice, see BrickIndex; entries beyond its end are no walls

  bool HasNamedSize() const { return mapSize >= MAPSIZE::MAP_3x3 && mapSize <= MAPSIZE::MAP_8x8; }
  int Width() const { return HasNamedSize() ? SideOf(mapSize) : mapSizeX; }
  int Height() const { return HasNamedSize() ? SideOf(mapSize) : mapSizeY; }

  // The lattice has a position for every cell, wall and corner: cell (x, y) is at (2x, 2y).
  int BrickIndex(int x, int y, int dx, int dy) const { return (2 * x + dx) + (2 * y + dy) * (2 * Width() - 1); }

  // Whether the lattice holds a wall on the (dx, dy) side of a cell.
  bool CheckBricks(int x, int y, int dx, int dy) const {
    const int index = BrickIndex(x, y, dx, dy);
    return index >= 0 && index < static_cast<int>(bricks.size()) && bricks[index];
  }

  bool operator==(const StageData&) const = default;
};

}  // namespace wc
