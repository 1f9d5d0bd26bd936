/*
 * Lays out an empty board with its walls and answers questions about a board as it stands: whether
 * a move is left, which numbers exist, and whether the mission is met. Most answers come from a
 * fresh scan of the grid, with nothing cached between calls. LayOut has to run first, because the
 * sizes and open sides that it stores drive the neighbour checks. A dying block still occupies its
 * slot but counts as free here.
 */
#include "board/rules/board_state.h"

#include <algorithm>
#include <functional>

namespace wc {
namespace {

using Slot = std::optional<SimCell>;

bool CanMatch(const Slot& slot) { return slot && slot->IsLivingNumber() && !slot->isLeaf(); }

}  // namespace

void BoardState::LayOut(const StageData& stage) {
  mapSizeX = stage.Width();
  mapSizeY = stage.Height();
  grid.assign(mapSizeX * mapSizeY, std::nullopt);
  tile.assign(grid.size(), {});
  // The loop below only adds bits, so walls from an earlier layout would survive without this.
  openSides_ = {};
  for (int index = 0; index < std::ssize(grid); ++index) {
    const IntVector pos = PositionOf(index);
    for (DRAG_DIRECTION side : kDirections) {
      const IntVector step = getVector(side);
      // Bounds come first, so a side at the edge stays closed. This is what keeps index + Stride
      // from wrapping: on a board 4 wide, index 3 is (3, 0), and one step right would give index
      // 4, which is (0, 1).
      if (WithinBounds(pos.Add(step)) && !stage.CheckBricks(pos.x, pos.y, step.x, step.y)) {
        openSides_[index] |= SideBit(side);
      }
    }
  }
}

bool BoardState::cellsAvailable() const {
  for (int index = 0; index < std::ssize(grid); ++index) {
    if (IsFree(index)) return true;
  }
  return false;
}

bool BoardState::tileMatchesAvailable() const {
  for (int index = 0; index < std::ssize(grid); ++index) {
    const Slot& block = grid[index];
    if (!CanMatch(block)) continue;
    // Two directions are enough, since each pair is then met once, from its left or lower cell.
    for (DRAG_DIRECTION side : {DRAG_DIRECTION::RIGHT, DRAG_DIRECTION::UP}) {
      if (!IsOpen(index, side)) continue;
      const Slot& other = grid[index + Stride(side)];
      // Two vines cannot merge, because neither of them can slide into the other.
      if (CanMatch(other) && other->uid == block->uid && !(block->isVine() && other->isVine())) return true;
    }
  }
  return false;
}

bool BoardState::tileMoveAvailable() const {
  for (int index = 0; index < std::ssize(grid); ++index) {
    if (IsFree(index) || !grid[index]->CanSlide()) continue;
    for (DRAG_DIRECTION side : kDirections) {
      // A dying neighbour counts as room, because MoveReset empties its cell before the next
      // slide.
      if (IsOpen(index, side) && IsFree(index + Stride(side))) return true;
    }
  }
  return false;
}

bool BoardState::movesAvailable() const { return tileMoveAvailable() || tileMatchesAvailable(); }

int BoardState::deleteCountCell() const {
  return std::ranges::count_if(grid, [](const Slot& slot) { return !slot || slot->IsPlainNumber(); });
}

bool BoardState::ExistBlock(int value) const {
  return std::ranges::any_of(grid,
                             [=](const Slot& slot) { return slot && slot->IsLivingNumber() && slot->uid == value; });
}

// Also true when the board holds no living number at all.
bool BoardState::OnlyExistBlock(int value) const {
  return std::ranges::none_of(grid,
                              [=](const Slot& slot) { return slot && slot->IsLivingNumber() && slot->uid != value; });
}

bool BoardState::IsGoalMet() const {
  const auto noLivingBlock = [this](auto isGoal) {
    return std::ranges::none_of(grid, [=](const Slot& slot) { return slot && !slot->willbedestroy && isGoal(*slot); });
  };
  switch (mapMissionType) {
    case MapMissionType::Basic:  // a flag counts toward its value too, and can carry it past the target
      // Compares value by value. An entry without a target passes as 0 >= 0, and 3 cleared of 2
      // wanted passes too.
      return std::ranges::equal(targetNumberClear, targetNumber, std::greater_equal());
    case MapMissionType::Flag:
      return std::ranges::none_of(tile, &SimTile::HasFlag);
    case MapMissionType::Score:
      return score >= targetScore1;
    case MapMissionType::Fruit:
      return noLivingBlock([](const SimCell& block) { return block.attrType1 == CellType1::Fruit; });
    case MapMissionType::Tile:
      return std::ranges::none_of(tile, &SimTile::HasFloor);
    case MapMissionType::Bush:
      return noLivingBlock([](const SimCell& block) { return block.isBush(); });
    // A Classic board ends up here, so it is never cleared and can only be lost.
    default:
      return false;
  }
}

// The result can fall below zero when a count has passed its target, so callers should test for
// less than 1, not for 0.
int BoardState::GetLeftMissionCount(int value) const {
  switch (mapMissionType) {
    case MapMissionType::Basic:
    case MapMissionType::Flag:
      return IsTargetValue(value) ? targetNumber[TargetEntry(value)] - targetNumberClear[TargetEntry(value)] : 0;
    case MapMissionType::Fruit:
      return fruitCount - fruitClearCount;
    case MapMissionType::Tile:
      return tileCount - tileClearCount;
    case MapMissionType::Bush:
      return bushCount - bushClearCount;
    default:
      return 0;
  }
}

}  // namespace wc
