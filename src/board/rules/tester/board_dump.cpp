/*
 * Turns a board into tab-separated text for reading by eye. Each row gives two lines, the tiles
 * and below them the blocks, built from short codes that are joined when a cell has several
 * features. The counters of the goals and the state of the game follow the rows.
 */
#include "board/rules/tester/board_dump.h"

#include <fmt/core.h>

#include "board/rules/board_state.h"

namespace wc {
namespace {

// Indexed by TargetEntry, so it needs one colour for each target value, in that order.
constexpr const char* colormap[kTargetValueCount] = {"orange",    "brown", "darkblue", "fuchsia", "green",  "grey",
                                                     "lightblue", "lime",  "maroon",   "olive",   "purple", "red"};

std::string TileText(const SimTile& tile) {
  std::string text;
  // A flag for 16 on a floor of level 2 reads `T16(F2)`.
  if (tile.HasFlag()) text += fmt::format("T{}", tile.targetBlock);
  if (tile.HasFloor()) text += fmt::format("(F{})", tile.floor);
  return text.empty() ? "-" : text;
}

std::string Colored(std::string_view text, std::string_view color) {
  return fmt::format("<color={1}>{0}</color>", text, color);
}

std::string KindText(const SimCell& block) {
  switch (block.blockType) {
    case BlockType::Normal:
      // The test guards the index: a value that is no target has no entry and is shown in white.
      return Colored(std::to_string(block.uid), IsTargetValue(block.uid) ? colormap[TargetEntry(block.uid)] : "white");
    case BlockType::Stone:
      return Colored("S", "silver");
    case BlockType::Wood:
      return Colored("W", "brown");
    default:
      return block.isBush() ? Colored(fmt::format("B{}", BushLevel(block.blockType)), "green") : Colored("", "white");
  }
}

std::string BlockText(const SimCell& block) {
  std::string text = KindText(block);
  if (block.attrType1 == CellType1::Fruit) text += "(F)";
  if (block.attrType1 == CellType1::Bomb) text += "(B)";
  if (block.attrType1 == CellType1::Reverse) text += "(R)";
  if (block.attrType1 == CellType1::TimeBomb) text += fmt::format("(T{})", block.attrValue1);
  if (block.isVine()) text += "(V)";
  if (block.isLeaf()) text += fmt::format("(L{})", static_cast<int>(block.attrType3));
  return text;
}

std::string Summary(const BoardState& board) {
  std::string targets;
  for (int entry = 0; entry < kTargetValueCount; ++entry) {
    targets +=
        fmt::format(" {0}:{1}/{2},", TargetValue(entry), board.targetNumber[entry], board.targetNumberClear[entry]);
  }
  // The numbered places let the targets, argument 13, come before arguments 11 and 12. The score
  // line puts targetScore1 before the score.
  return fmt::format(
      "\r\nMapMissionType :     {0}\r\nScore :     {1}/{2}\r\nMoveLimit : {3}/{4}\r\nFruitCount: {5}\r\n"
      "TileCount:  {6}\r\nFlagCount:  {7}\r\nBushCount:  {8}\r\n\r\nComboCount: {9}\r\nHighNumber: {10}\r\n\r\n"
      "{13}\r\n\r\n{11}\r\n{12}\r\n",
      MissionName(board.mapMissionType), board.targetScore1, board.score, board.moveLimit, board.moveCount,
      board.fruitClearCount, board.tileClearCount, board.flagClearCount, board.bushClearCount, board.comboCount,
      board.highNumber, board.over ? "GameOver!!" : "", board.missionClear ? "MissionClear" : "", targets);
}

}  // namespace

std::string BoardDump(const BoardState& board) {
  std::string text = board.lastMapFile + "\n\n";
  // The highest y is the top row, so the rows are written downwards.
  for (int y = board.mapSizeY - 1; y >= 0; --y) {
    std::string blocks;
    for (int x = 0; x < board.mapSizeX; ++x) {
      const SimCell* block = board.getCellContent({x, y});
      text += TileText(board.tile[board.IndexOf({x, y})]) + '\t';
      // A null cell is written as `x`, so the columns stay in step.
      blocks += (block ? BlockText(*block) : "x") + '\t';
    }
    text += '\n' + blocks + '\n';
  }
  return text + "\n\n" + Summary(board);
}

}  // namespace wc
