/*
 * Turns one palette tool into changes to one cell's data. Brush picks the branch by the tool's
 * kind, and the small helpers keep fields that belong together in step, such as a block's type,
 * uid and text. Attribute, vine and leaves sit in separate fields, so painting one leaves the
 * others in place.
 */
#include "tools/board/cell_editor.h"

#include <algorithm>
#include <limits>

#include "tools/board/tool_item.h"

namespace wc {
namespace {

void SetBlock(CellData& cell, BlockType type, int uid) {
  cell.blockType = type;
  cell.uid = uid;
  cell.data = type == BlockType::None ? "" : std::to_string(uid);
}

void SetFlag(TileData& tile, int value) {
  tile.targetBlock = value;
  tile.data = value == kNoFlag ? "" : std::to_string(value);
}

// A cell without a time bomb counts as 0, whatever attrValue1 still holds, because Remove clears
// only the type. Step 1 then makes a bomb of 1, while step -1 turns 5 into 4 but leaves 1 at 1.
void WindTimeBomb(CellData& cell, int step) {
  const int count = cell.attrType1 == CellType1::TimeBomb ? std::max(cell.attrValue1, 0) : 0;
  // The cap comes before the addition, so winding up a count at the int maximum cannot overflow.
  cell.attrValue1 = std::max(std::min(count, std::numeric_limits<int>::max() - 1) + step, 1);
  cell.attrType1 = CellType1::TimeBomb;
}

void Remove(CellData& cell, TileData& tile, ToolLayer layer) {
  if (layer == ToolLayer::kAttribute) cell.attrType1 = CellType1::None;
  if (layer == ToolLayer::kVine) cell.attrType2 = CellType2::None;
  if (layer == ToolLayer::kLeaves) cell.attrType3 = CellType3::None;
  if (layer == ToolLayer::kBlock) SetBlock(cell, BlockType::None, -1);
  if (layer == ToolLayer::kFloor) tile.floor = 0;
  if (layer == ToolLayer::kFlag) SetFlag(tile, kNoFlag);
}

}  // namespace

// Kinds without a branch, such as BRICK and NONE, leave the cell as it is.
void CellEditor::Brush(const ToolItem& tool) {
  using enum ToolItemType;
  const ToolItemType kind = tool.itemType;
  const int amount = tool.itemSubType;
  if (kind == FRUIT) cellData.attrType1 = CellType1::Fruit;
  if (kind == BOMB) cellData.attrType1 = CellType1::Bomb;
  if (kind == REVERSE) cellData.attrType1 = CellType1::Reverse;
  if (kind == TIMEBOMB) WindTimeBomb(cellData, amount == 0 ? 1 : -1);
  if (kind == VINE) cellData.attrType2 = CellType2::Vine;
  if (kind == LEAVES) cellData.attrType3 = static_cast<CellType3>(amount);
  if (kind == BLOCK) SetBlock(cellData, BlockType::Normal, amount);
  if (kind == STONE) SetBlock(cellData, BlockType::Stone, 0);
  if (kind == WOOD) SetBlock(cellData, BlockType::Wood, 0);
  // Relies on the bush types following Wood in BlockType by level: level 2 is Wood + 2.
  if (kind == BUSH) SetBlock(cellData, static_cast<BlockType>(static_cast<int>(BlockType::Wood) + amount), amount);
  if (kind == FLOOR) tileData.floor = amount;
  if (kind == FLAG) SetFlag(tileData, amount);
  if (kind == REMOVE) Remove(cellData, tileData, tool.layer);
}

Color CellEditor::SetCellColor(int number) {
  static constexpr std::pair<int, Color> kColors[] = {
      {2, {0.169f, 0.325f, 0.443f}},     {4, {0.533f, 0.333f, 0.082f}},     {8, {0.180f, 0.267f, 0.333f}},
      {16, {0.518f, 0.408f, 0.263f}},    {32, {0.071f, 0.227f, 0.345f}},    {64, {0.686f, 0.486f, 0.235f}},
      {128, {0.839f, 0.663f, 0.435f}},   {256, {0.106f, 0.341f, 0.522f}},   {512, {0.812f, 0.506f, 0.122f}},
      {1024, {0.298f, 0.435f, 0.541f}},  {2048, {0.639f, 0.220f, 0.302f}},  {4096, {0.784f, 0.404f, 0.478f}},
      {10001, {0.482f, 0.247f, 0.294f}}, {10002, {0.753f, 0.114f, 0.239f}},
  };
  for (const auto& [value, color] : kColors) {
    if (value == number) return color;
  }
  // A number absent from the table gets black.
  return {0, 0, 0};
}

}  // namespace wc
