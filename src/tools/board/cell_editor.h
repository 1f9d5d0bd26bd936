#pragma once

#include "base/color.h"
#include "board/rules/stage/stage_data.h"

namespace wc {

struct ToolItem;

// One editable cell. A copy of it is a snapshot.
struct CellEditor {
  CellData cellData;
  TileData tileData;

  // Writes the fields that the tool stands for, and no others.
  void Brush(const ToolItem& tool);

  // The colour of a block's number.
  static Color SetCellColor(int number);

  bool operator==(const CellEditor&) const = default;
};

}  // namespace wc
