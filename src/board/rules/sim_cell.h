#pragma once

#include <optional>
#include <span>

#include "board/rules/board_types.h"

namespace wc {

// A board position or a step between two. y = 0 is the bottom row.
struct IntVector {
  int x = 0;
  int y = 0;

  constexpr IntVector Add(IntVector other) const { return {x + other.x, y + other.y}; }
  bool operator==(const IntVector&) const = default;
};

inline constexpr IntVector kNowhere{-1, -1};

inline constexpr DRAG_DIRECTION kDirections[] = {DRAG_DIRECTION::LEFT, DRAG_DIRECTION::RIGHT, DRAG_DIRECTION::UP,
                                                 DRAG_DIRECTION::DOWN};

constexpr IntVector getVector(DRAG_DIRECTION direction) {
  using enum DRAG_DIRECTION;
  return {(direction == RIGHT) - (direction == LEFT), (direction == UP) - (direction == DOWN)};
}

// One block on the board.
struct SimCell {
  SimCell() = default;
  SimCell(IntVector position, int value) : uid(value), blockType(BlockType::Normal), position(position) {}
  SimCell(IntVector position, BlockType kind) : blockType(kind), position(position) {}

  bool isLeaf() const { return attrType3 != CellType3::None; }
  bool isVine() const { return attrType2 == CellType2::Vine; }
  bool isBush() const { return IsBush(blockType); }

  bool IsLivingNumber() const { return blockType == BlockType::Normal && !willbedestroy; }
  bool IsPlainNumber() const {
    return blockType == BlockType::Normal && attrType1 == CellType1::None && !isVine() && !isLeaf();
  }
  bool CanSlide() const { return (blockType == BlockType::Normal || blockType == BlockType::Wood) && !isVine(); }

  int uid = -1;  // a Normal block's value; for other kinds whatever the stage file says
  BlockType blockType = BlockType::None;
  CellType1 attrType1 = CellType1::None;
  CellType2 attrType2 = CellType2::None;
  CellType3 attrType3 = CellType3::None;
  int attrValue1 = 0;  // a time bomb's moves left
  int attrValue2 = 0;
  int attrValue3 = 0;
  bool goldboxkey = false;

  bool isTarget = false;       // for the view: of two merging blocks, the one that was met
  bool isMergedFrom = false;   // made by a merge, or consumed by a bomb merge, in this turn
  bool willbedestroy = false;  // dying: still shown, and off the grid when the next action begins
  IntVector position;
  IntVector previousPosition = kNowhere;  // when this action began; kNowhere for a block that appeared in it

  // These two are set by a live model only, which keeps the blocks until its next action begins.
  // The moving block and the one it met; no blocks for a spawn in a Basic mission.
  std::optional<std::span<SimCell>> mergedFrom;
  SimCell* removeTile = nullptr;  // the dying block that this spawned one replaced
};

// What lies under the blocks of one cell.
struct SimTile {
  int targetBlock = -1;  // the value that a flag waits for
  int floor = 0;         // layers still to break

  bool HasFlag() const { return targetBlock > 0; }
  bool HasFloor() const { return floor > 0; }
};

}  // namespace wc
