/*
 * Checks the stage record itself, without opening a board. CheckPieces first gathers the blocks by
 * cell, then holds the tiles against them and finally looks at the wall lattice, while
 * CheckNumbers stands alone and needs no valid layout. Faults carry the index of the entry in the
 * record, so the designer can find it.
 */
#include <fmt/core.h>

#include <map>
#include <set>

#include "stagetool/check/design_faults.h"

namespace wc {
namespace {

using Cell = std::pair<int, int>;
using Blocks = std::map<Cell, const CellData*>;

// The map points into stage.stages, so it is good only while the stage lives and that vector is
// unchanged.
Blocks CheckBlocks(const StageData& stage, Faults& faults) {
  Blocks blocks;
  for (std::size_t i = 0; i < stage.stages.size(); ++i) {
    const CellData& block = stage.stages[i];
    // Entries without a block are skipped, so they neither occupy a cell nor count as a second
    // block.
    if (block.blockType == BlockType::None) continue;
    const auto fault = [&](const char* field, const char* reason) {
      faults.push_back({fmt::format("stages[{}].{}", i, field), fmt::format("{} at {},{}", reason, block.x, block.y)});
    };
    // The later of two blocks replaces the earlier, and CheckTiles then compares tiles with the
    // later one.
    if (!blocks.insert_or_assign({block.x, block.y}, &block).second) fault("x", "a second block");
    if (IsBush(block.blockType)) {
      if (block.uid != BushLevel(block.blockType)) fault("uid", "must be the level of the bush");
    } else if (block.blockType != BlockType::Normal && block.uid != 0) {
      fault("uid", "must be 0 for the stone or wood");
    }
    if (block.attrType1 == CellType1::Fruit && block.blockType != BlockType::Normal) {
      fault("attrType1", "no merge can collect the fruit on the obstacle");
    }
  }
  return blocks;
}

void CheckTiles(const StageData& stage, const Blocks& blocks, Faults& faults) {
  std::set<Cell> seen;
  for (std::size_t i = 0; i < stage.tiles.size(); ++i) {
    const TileData& tile = stage.tiles[i];
    const auto fault = [&](const char* field, const char* reason) {
      faults.push_back({fmt::format("tiles[{}].{}", i, field), fmt::format("{} at {},{}", reason, tile.x, tile.y)});
    };
    const Cell cell{tile.x, tile.y};
    // A cell with no block is read as a default CellData, which spares the tests below a null
    // check.
    const CellData block = blocks.contains(cell) ? *blocks.at(cell) : CellData{};
    const bool flag = tile.targetBlock != kNoFlag, floor = tile.floor > 0;
    if (!seen.insert(cell).second) fault("x", "a second tile");
    if (flag && floor) fault("floor", "a flag and a floor share the cell");
    if (flag && block.blockType == BlockType::Stone) fault("targetBlock", "a flag lies under the stone");
    if (floor && block.blockType == BlockType::Stone) fault("floor", "a floor lies under the stone");
    // The flag would be met by an obstacle instead of a number when the bush's level equals the
    // value asked for.
    if (flag && IsBush(block.blockType) && block.uid == tile.targetBlock)
      fault("targetBlock", "a bush satisfies the flag");
    // Outside a Flag mission a flag that was met would stay on the screen.
    if (flag && stage.mapType != MapMissionType::Flag) fault("targetBlock", "only a Flag mission may have the flag");
  }
}

void CheckWalls(const StageData& stage, Faults& faults) {
  if (stage.bricks.empty()) return;
  const std::size_t width = 2 * stage.Width() - 1, size = width * (2 * stage.Height() - 1);
  if (stage.bricks.size() != size) {
    faults.push_back({"bricks", fmt::format("must hold {} entries or none, not {}", size, stage.bricks.size())});
    // With the wrong size the rows cannot be told apart, so entries are not looked at one by one.
    return;
  }
  for (std::size_t i = 0; i < size; ++i) {
    // A wall lies where exactly one of column and row is odd. On a board 3 wide the lattice has 5
    // columns: entry 5 is column 0, row 1 and may hold a wall; entry 6 is column 1, row 1, a
    // corner; entry 2 is column 2, row 0, a cell.
    if (stage.bricks[i] && i % width % 2 == i / width % 2) {
      faults.push_back({fmt::format("bricks[{}]", i), "is a cell or a corner, where no wall can stand"});
    }
  }
}

}  // namespace

void CheckNumbers(const StageData& stage, Faults& faults) {
  for (int level = 0; level < kLevelCount; ++level) {
    const std::string field = fmt::format("moveLimitArray[{}]", level);
    if (stage.moveLimitArray[level] == 0) {
      faults.push_back({field, "allows no move"});
    } else if (level > 0 && stage.moveLimitArray[level] < stage.moveLimitArray[level - 1]) {
      // Levels run from hard to easy, and equal limits pass. A limit of 0 is reported just for its
      // own level: 20, 0, 25 gives one fault.
      faults.push_back({field, "an easier level allows fewer moves"});
    }
  }
  if (stage.clearScore <= 0) faults.push_back({"clearScore", "must be above 0"});
  // The three scores must rise strictly, so equal neighbours are a fault.
  if (stage.clearStar2 <= stage.clearScore) faults.push_back({"clearStar2", "must be above clearScore"});
  if (stage.clearStar3 <= stage.clearStar2) faults.push_back({"clearStar3", "must be above clearStar2"});
}

void CheckPieces(const StageData& stage, Faults& faults) {
  if (!stage.HasNamedSize()) faults.push_back({"mapSize", "must be 0 to 5"});
  // The blocks are checked first, as the argument of the call, so their faults precede those of
  // the tiles.
  CheckTiles(stage, CheckBlocks(stage, faults), faults);
  CheckWalls(stage, faults);
}

}  // namespace wc
