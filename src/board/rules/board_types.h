#pragma once

// The vocabulary of a board. Stage files and saves store these enumerations by value: never renumber them.

namespace wc {

enum class BlockType { None, Normal, Stone, Wood, Bush1, Bush2, Bush3, Bush4 };

// The three attribute layers of a block.
enum class CellType1 { None, Fruit, Bomb, Reverse, TimeBomb };
enum class CellType2 { None, Vine };
enum class CellType3 { None, Leave1, Leave2, Leave3, Leave4 };

enum class MAPSIZE { MAP_3x3, MAP_4x4, MAP_5x5, MAP_6x6, MAP_7x7, MAP_8x8 };

// Bomb, Double and Triple can be stored but are never cleared. Classic is never in a stage file.
enum class MapMissionType { Basic, Flag, Score, Bomb, Double, Triple, Fruit, Tile, Bush, Classic };

// UP moves toward larger y.
enum class DRAG_DIRECTION { NONE, LEFT, RIGHT, UP, DOWN };

enum class GameMode { Classic, Stage, StageSelect, MainMenu };

// Also the index of item counts and item-use counters.
enum class ItemType { SHUFFLE, DEL_2, DEL_4, ADD_MOVE, HAMMER };
inline constexpr int kItemTypeCount = 5;

inline constexpr int kMusicSetCount = 11;

inline constexpr int kMinBoardSide = 3;
inline constexpr int kMaxBoardSide = 8;
inline constexpr int kMaxBoardCells = kMaxBoardSide * kMaxBoardSide;

constexpr int SideOf(MAPSIZE size) { return static_cast<int>(size) + kMinBoardSide; }
constexpr MAPSIZE MapSizeOf(int side) { return static_cast<MAPSIZE>(side - kMinBoardSide); }

constexpr bool IsBush(BlockType type) { return type >= BlockType::Bush1; }
// The values of stone and wood are markers, not points.
constexpr bool PaysEndBonus(BlockType type) { return type != BlockType::Stone && type != BlockType::Wood; }
constexpr int BushLevel(BlockType bush) { return static_cast<int>(bush) - static_cast<int>(BlockType::Bush1) + 1; }

constexpr const char* MissionName(MapMissionType mission) {
  constexpr const char* kNames[] = {"Basic",  "Flag",  "Score", "Bomb", "Double",
                                    "Triple", "Fruit", "Tile",  "Bush", "Classic"};
  return kNames[static_cast<int>(mission)];
}

}  // namespace wc
