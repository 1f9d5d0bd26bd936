#pragma once

#include <vector>

#include "tools/board/history_manager.h"
#include "tools/board/tool_item.h"

namespace wc {

// The place for a wall between two cells. Cell (x, y) is at (2x, 2y) of the lattice that `x` and `y` count in.
struct BrickEditor {
  int index = 0;  // into a stage's `bricks`
  int x = 0;
  int y = 0;
  bool isSelected = false;  // the wall is there
};

// The grid that a designer paints, with the tool in hand and the history of the strokes.
class BoardEditor {
 public:
  // An empty grid with an empty history. A size without a name gives 4 by 4.
  void OnNewMap(MAPSIZE size);

  // Takes the stage's cells, tiles and walls as they are, skipping those that are off the grid.
  void Load(const StageData& stage);
  // Fills in the stage's size, cells, tiles and walls.
  void WriteTo(StageData& stage) const;

  // Applies the tool and makes one entry in the history, also when nothing changes.
  void Paint(int x, int y);
  // Only with the wall tool. It counts as a change, but cannot be undone.
  void ToggleBrick(const BrickEditor& slot);
  void Undo() { history_.Undo(cellList_); }
  void Redo() { history_.Redo(cellList_); }

  bool IsChanged() const { return areBricksChanged_ || history_.IsChanged(); }
  void SetSave();
  void ClearHistory();

  bool HasWallTool() const { return lastToolItem && lastToolItem->itemType == ToolItemType::BRICK; }
  int side() const { return side_; }  // 0 before the first grid
  const CellEditor& Cell(int x, int y) const { return cellList_[CellIndex(x, y)]; }
  const std::vector<BrickEditor>& brickList() const { return brickList_; }
  const HistoryManager& history() const { return history_; }

  const ToolItem* lastToolItem = nullptr;  // the tool in hand

 private:
  bool Contains(int x, int y) const { return x >= 0 && x < side_ && y >= 0 && y < side_; }
  std::size_t CellIndex(int x, int y) const { return x * side_ + (side_ - 1 - y); }
  int LatticeSide() const { return 2 * side_ - 1; }
  void AddBrickSlot(int x, int y) { brickList_.push_back({x + y * LatticeSide(), x, y}); }

  MAPSIZE mapSize_ = MAPSIZE::MAP_3x3;
  int side_ = 0;
  std::vector<CellEditor> cellList_;  // column by column, each from the top
  std::vector<BrickEditor> brickList_;
  HistoryManager history_;
  bool areBricksChanged_ = false;
};

}  // namespace wc
