#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/rules/block_value.h"
#include "board/rules/sim_cell.h"
#include "board/rules/stage/spawn_tables.h"
#include "board/rules/stage/stage_data.h"

namespace wc {

// Where a slide ends, and the cell beyond it (kNowhere behind a wall or the edge).
struct FarthestData {
  IntVector farthest;
  IntVector next;
};

// Everything that a snapshot of a board holds, and the questions that it can answer. Simulator changes it.
// Copies share the stage record and the spawn tables, which never change.
class BoardState {
 public:
  int IndexOf(IntVector pos) const { return pos.x + pos.y * mapSizeX; }
  IntVector PositionOf(int index) const { return {index % mapSizeX, index / mapSizeX}; }
  bool WithinBounds(IntVector pos) const { return pos.x >= 0 && pos.x < mapSizeX && pos.y >= 0 && pos.y < mapSizeY; }

  // The block there, dying or not; null for an empty cell and off the board.
  const SimCell* getCellContent(IntVector pos) const {
    return WithinBounds(pos) && grid[IndexOf(pos)] ? &*grid[IndexOf(pos)] : nullptr;
  }
  SimCell* getCellContent(IntVector pos) {
    return WithinBounds(pos) && grid[IndexOf(pos)] ? &*grid[IndexOf(pos)] : nullptr;
  }

  // Whether the cell has a neighbour on that side with no wall in between.
  bool IsOpen(int index, DRAG_DIRECTION side) const { return openSides_[index] & SideBit(side); }
  // What an index grows by with one step in the direction.
  int Stride(DRAG_DIRECTION direction) const { return IndexOf(getVector(direction)); }
  FarthestData FindFarthestPosition(IntVector from, DRAG_DIRECTION direction) const;

  // A cell is free when it is empty or its block is dying.
  bool IsFree(int index) const { return !grid[index] || grid[index]->willbedestroy; }
  bool cellsAvailable() const;
  bool tileMatchesAvailable() const;  // two neighbours could merge
  bool tileMoveAvailable() const;     // a block could slide
  bool movesAvailable() const;
  int deleteCountCell() const;  // cells that are empty or hold a plain number

  // These two look at numbered blocks that are not dying, and at nothing else.
  bool ExistBlock(int value) const;
  bool OnlyExistBlock(int value) const;

  int MovesLeft() const { return moveLimit - moveCount; }
  bool IsClassic() const { return mapMissionType == MapMissionType::Classic; }
  bool IsGoalMet() const;
  // What the mission still asks for. `value` matters to Basic and Flag missions only.
  int GetLeftMissionCount(int value) const;

  std::shared_ptr<const StageData> m_StageData;
  std::shared_ptr<const CreationLevelTable> creationTable;
  std::string lastMapFile;  // the file that a tester model was set up from
  MapMissionType mapMissionType = MapMissionType::Basic;
  int creationTableID = 0;
  int creationLimit = 0;
  int moveLimit = 0;
  int targetScore1 = 0, targetScore2 = 0, targetScore3 = 0;

  int mapSizeX = 0;
  int mapSizeY = 0;
  std::vector<std::optional<SimCell>> grid;  // by IndexOf
  std::vector<SimTile> tile;                 // by IndexOf

  // What there was at set-up, counted for the stage's own mission only, and what has been cleared since.
  int fruitCount = 0, tileCount = 0, flagCount = 0, bushCount = 0;
  int fruitClearCount = 0, tileClearCount = 0, flagClearCount = 0, bushClearCount = 0;
  std::array<int, kTargetValueCount> targetNumber{};  // by TargetEntry
  std::array<int, kTargetValueCount> targetNumberClear{};

  int score = 0;
  int turnScore = 0;   // earned since this action began
  int moveCount = 0;   // swipes that changed the board
  int comboCount = 0;  // merging moves in a row
  int highNumber = 0;
  int bestMerge = 0;
  int bestMergeCount = 0;
  int star = 0;                // set by a tester model's clear
  bool moveCountDown = false;  // the last swipe changed the board
  bool timeBombOver = false;
  bool over = false;  // out of moves, this is set only when the next swipe begins
  bool missionClear = false;

 protected:
  // Makes an empty board of the stage's size, with its walls.
  void LayOut(const StageData& stage);

 private:
  static constexpr int SideBit(DRAG_DIRECTION side) { return 1 << static_cast<int>(side); }

  std::array<std::uint8_t, kMaxBoardCells> openSides_{};
};

inline FarthestData BoardState::FindFarthestPosition(IntVector from, DRAG_DIRECTION direction) const {
  const IntVector step = getVector(direction);
  const int stride = IndexOf(step);
  for (int index = IndexOf(from); IsOpen(index, direction); index += stride) {
    if (grid[index + stride]) return {from, from.Add(step)};
    from = from.Add(step);
  }
  return {from, kNowhere};
}

}  // namespace wc
