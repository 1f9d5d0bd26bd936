/*
 * Draws one cell as sprites stacked on a common origin, with numbers set at offsets from it. The
 * three public methods are the layers, from the ground up, and DrawMarks ends with the attributes'
 * badges and counts. Stamp and DrawNumber apply the scale, so the rest works in units of the art.
 * A view keeps references to the cell's data and must not outlive the cell.
 */
#include "tools/screen/cell_view.h"

#include <fmt/core.h>

#include "board/rules/block_value.h"
#include "tools/gui/widgets.h"

namespace wc {
namespace {

// The pivot of the board's art is this far above the centre of its cell.
constexpr float kPivotLift = 16;

constexpr Color kCellColor = Rgb(0x73808f);
constexpr Color kPennantOutline = Rgb(0x741a40);
constexpr Color kCountColor = Rgb(0xc81e44);

// Floors above the maximum share the highest level's art.
int FloorLevel(const TileData& tile) { return std::min(tile.floor, kMaxFloor); }

}  // namespace

// Screen y grows downward, so subtracting raises the origin: at a scale of 0.5 by 8 pixels.
CellView::CellView(const CellEditor& cell, Vec2 centre, float pixelsPerUnit)
    : cell_(cell.cellData),
      tile_(cell.tileData),
      origin_(centre - Vec2(0, kPivotLift * pixelsPerUnit)),
      scale_(pixelsPerUnit) {}

void CellView::DrawGround() const {
  Stamp("board/cell", kCellColor);
  if (tile_.floor > 0) Stamp(fmt::format("board/floor-{}", FloorLevel(tile_)));
  if (tile_.targetBlock > 0) Stamp("board/flag");
}

void CellView::DrawBlock() const {
  const BlockType type = cell_.blockType;
  // A normal block whose number is not a block value gets no animal here, but DrawMarks still
  // writes the number.
  if (type == BlockType::Normal && IsBlockValue(cell_.uid)) {
    for (const char* part : {"body", "face", "eyes_normal", "mouth_normal"}) {
      Stamp(fmt::format("animals/{}/{}", cell_.uid, part));
    }
  }
  if (type == BlockType::Stone) Stamp("board/stone");
  if (type == BlockType::Wood) Stamp("board/wood");
  // Bushes are numbered by their distance from Wood in the enum, so the order of BlockType decides
  // which sprite is used.
  if (IsBush(type)) Stamp(fmt::format("board/bush-{}", static_cast<int>(type) - static_cast<int>(BlockType::Wood)));
  if (cell_.attrType2 == CellType2::Vine) Stamp("board/vine");
  if (cell_.attrType3 != CellType3::None) Stamp(fmt::format("board/leaves-{}", static_cast<int>(cell_.attrType3)));
}

void CellView::DrawMarks() const {
  if (tile_.floor > 0) Stamp(fmt::format("board/floor-pips-{}", FloorLevel(tile_)));
  if (tile_.targetBlock > 0) {
    Stamp("board/flag-pennant");
    // Numbers of four digits or more are set smaller, here and for the block's own number below.
    DrawNumber(tile_.targetBlock, {-21, 52}, tile_.targetBlock < 1000 ? 32 : 27, kWhite, kPennantOutline);
  }
  if (cell_.blockType == BlockType::Normal) {
    DrawNumber(cell_.uid, {0, -80}, cell_.uid < 1000 ? 44 : 38, CellEditor::SetCellColor(cell_.uid), kWhite);
  }
  DrawAttributes();
}

void CellView::DrawAttributes() const {
  // Indexed by the value of attrType1, so the order must follow CellType1, and a new type needs an
  // entry of its own.
  constexpr const char* kBadges[] = {"", "board/badge-fruit", "board/badge-bomb", "board/badge-reverse",
                                     "board/badge-timebomb"};
  Stamp(kBadges[static_cast<int>(cell_.attrType1)]);
  if (cell_.attrType1 == CellType1::TimeBomb) DrawNumber(cell_.attrValue1, {38, 42}, 32, kCountColor, kNoColor);
  if (cell_.attrType3 != CellType3::None) {
    DrawNumber(static_cast<int>(cell_.attrType3), {-44, -34}, 38, kWhite, theme::kInk);
  }
}

void CellView::Stamp(const std::string& sprite, Color tint) const { Gui::Get().Stamp(sprite, origin_, scale_, tint); }

// Offsets have y upward: {38, 42} at a scale of 0.5 is 19 pixels right and 21 up.
void CellView::DrawNumber(int number, Vec2 offset, float size, Color color, Color outline) const {
  gui::Letters(std::to_string(number), {size * scale_, color, outline}, origin_ + offset * Vec2(scale_, -scale_));
}

}  // namespace wc
