/*
 * Holds the grid being edited and converts it from and to a stage. OnNewMap sets the side and the
 * cell order that the index functions rely on. Load lays a stage over such a fresh grid, so
 * whatever the stage lacks keeps its default.
 */
#include "tools/board/board_editor.h"

#include <utility>

namespace wc {

void BoardEditor::OnNewMap(MAPSIZE size) {
  mapSize_ = size >= MAPSIZE::MAP_3x3 && size <= MAPSIZE::MAP_8x8 ? size : MAPSIZE::MAP_4x4;
  side_ = SideOf(mapSize_);
  cellList_.clear();
  brickList_.clear();
  ClearHistory();
  for (int x = 0; x < side_; ++x) {
    // Running y downward matches CellIndex: with a side of 3, cell (1, 2) is pushed fourth, at 1 *
    // 3 + (3 - 1 - 2) = 3.
    for (int y = side_ - 1; y >= 0; --y) {
      cellList_.push_back({{.x = x, .y = y}, {.x = x, .y = y}});
      // Each cell adds the walls to its right and below it, so none is added twice.
      if (x < side_ - 1) AddBrickSlot(2 * x + 1, 2 * y);
      if (y > 0) AddBrickSlot(2 * x, 2 * y - 1);
    }
  }
}

void BoardEditor::Load(const StageData& stage) {
  OnNewMap(stage.mapSize);
  for (const CellData& cell : stage.stages) {
    if (Contains(cell.x, cell.y)) cellList_[CellIndex(cell.x, cell.y)].cellData = cell;
  }
  for (const TileData& tile : stage.tiles) {
    if (Contains(tile.x, tile.y)) cellList_[CellIndex(tile.x, tile.y)].tileData = tile;
  }
  for (BrickEditor& slot : brickList_) {
    slot.isSelected = std::cmp_less(slot.index, stage.bricks.size()) && stage.bricks[slot.index];
  }
}

void BoardEditor::WriteTo(StageData& stage) const {
  stage.mapSize = mapSize_;
  for (const CellEditor& cell : cellList_) {
    stage.stages.push_back(cell.cellData);
    stage.tiles.push_back(cell.tileData);
  }
  // With a side of 3 this makes 25 places, of which 12 are walls; the others stay false.
  stage.bricks.assign(LatticeSide() * LatticeSide(), false);
  for (const BrickEditor& slot : brickList_) stage.bricks[slot.index] = slot.isSelected;
}

void BoardEditor::Paint(int x, int y) {
  CellEditor& cell = cellList_[CellIndex(x, y)];
  const CellEditor before = cell;
  if (lastToolItem) cell.Brush(*lastToolItem);
  history_.Add({CellIndex(x, y), before, cell});
}

void BoardEditor::ToggleBrick(const BrickEditor& slot) {
  if (!HasWallTool()) return;
  // The index comes from the slot's address, so `slot` must be an element of brickList() and not a
  // copy.
  brickList_[&slot - brickList_.data()].isSelected = !slot.isSelected;
  areBricksChanged_ = true;
}

void BoardEditor::SetSave() {
  history_.SetSave();
  areBricksChanged_ = false;
}

void BoardEditor::ClearHistory() {
  history_.Clear();
  SetSave();
}

}  // namespace wc
