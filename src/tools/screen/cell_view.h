#pragma once

#include "base/geometry.h"
#include "tools/board/cell_editor.h"

namespace wc {

// From one cell to the next, in the units of the art.
inline constexpr Vec2 kCellPitch{133, 178};

// Draws a cell with the game's art. Tall animals reach into their neighbours, so a board draws each of the layers for
// all its cells before the next.
class CellView {
 public:
  CellView(const CellEditor& cell, Vec2 centre, float pixelsPerUnit);

  void DrawGround() const;
  void DrawBlock() const;
  void DrawMarks() const;

 private:
  void Stamp(const std::string& sprite, Color tint = kWhite) const;
  void DrawNumber(int number, Vec2 offset, float size, Color color, Color outline) const;
  void DrawAttributes() const;

  const CellData& cell_;
  const TileData& tile_;
  Vec2 origin_;
  float scale_;
};

}  // namespace wc
