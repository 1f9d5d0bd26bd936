/*
 * Sorts a bitmap into cells of clear, solid and mixed pixels, so that a picture can be drawn as
 * rectangles that skip its clear parts and mark its solid ones as opaque. Of does the slow reading
 * of pixels once; FindRuns then places the cells in the world for given bounds. Of returns null
 * for a bitmap that is small or has mixed cells alone.
 */
#include "engine/draw/coverage.h"

#include <algorithm>
#include <glm/common.hpp>

namespace wc {
namespace {

constexpr int kCell = 32;  // pixels
constexpr int kLeastSide = 4 * kCell;

Coverage::Kind KindOf(const Bitmap& bitmap, IntVec2 cell) {
  // Looks one pixel beyond the cell on each side, because smooth sampling at its edge blends in
  // the neighbours. Cell 1 checks pixels 31 to 64. Cells at the raster's edge thus meet clear
  // pixels and are not solid: an opaque bitmap of 128 by 128 has 4 by 4 cells, of which the inner
  // 2 by 2 are solid.
  const IntVec2 from = glm::max(cell * kCell - 1, IntVec2(-1)), to = cell * kCell + kCell + 1;
  bool isClear = true, isSolid = true;
  for (int y = from.y; y < to.y; ++y) {
    for (int x = from.x; x < to.x; ++x) {
      // Outside the raster, sampling meets the clear border that every texture gives it.
      const bool isInside = x >= 0 && y >= 0 && x < bitmap.width && y < bitmap.height;
      const std::uint8_t alpha = isInside ? bitmap.At(x, y).a : 0;
      isClear = isClear && alpha == 0;
      isSolid = isSolid && alpha == 255;
    }
    if (!isClear && !isSolid) return Coverage::Kind::kMixed;
  }
  return isClear ? Coverage::Kind::kClear : isSolid ? Coverage::Kind::kSolid : Coverage::Kind::kMixed;
}

}  // namespace

std::shared_ptr<const Coverage> Coverage::Of(const Bitmap& bitmap) {
  if (bitmap.width < kLeastSide || bitmap.height < kLeastSide) return nullptr;
  auto coverage = std::make_shared<Coverage>();
  coverage->size_ = {bitmap.width, bitmap.height};
  // Rounds up: a width of 130 gives 5 cells, the last one 2 pixels wide.
  coverage->cells_ = (coverage->size_ + kCell - 1) / kCell;
  for (int y = 0; y < coverage->cells_.y; ++y) {
    for (int x = 0; x < coverage->cells_.x; ++x) coverage->kinds_.push_back(KindOf(bitmap, {x, y}));
  }
  const bool isWorthIt = std::ranges::any_of(coverage->kinds_, [](Kind kind) { return kind != Kind::kMixed; });
  return isWorthIt ? coverage : nullptr;
}

void Coverage::FindRuns(const Rect& bounds, const Rect& area, std::vector<Run>& runs) const {
  runs.clear();
  const Vec2 unitsPerPixel = bounds.Size() / Vec2(size_);
  const auto corner = [&](IntVec2 pixel) {
    // The last cell may reach past the raster, so its corner is pulled back to the edge. Rows
    // count down from the top while y grows upwards, hence the subtraction from max.y.
    const IntVec2 within = glm::min(pixel, size_);
    return Vec2{bounds.min.x + within.x * unitsPerPixel.x, bounds.max.y - within.y * unitsPerPixel.y};
  };
  for (int y = 0; y < cells_.y; ++y) {
    for (int x = 0; x < cells_.x;) {
      const Kind kind = kinds_[y * cells_.x + x];
      // Joins neighbours of one kind within a row, so that they make one rectangle.
      int end = x + 1;
      while (end < cells_.x && kinds_[y * cells_.x + end] == kind) ++end;
      if (kind != Kind::kClear) {
        const Vec2 topLeft = corner(IntVec2{x, y} * kCell), bottomRight = corner(IntVec2{end, y + 1} * kCell);
        const Rect run{glm::max(Vec2{topLeft.x, bottomRight.y}, area.min),
                       glm::min(Vec2{bottomRight.x, topLeft.y}, area.max)};
        // A run outside the area comes out with a negative or zero side after the clipping, and is
        // dropped.
        if (run.Size().x > 0 && run.Size().y > 0) runs.push_back({run, kind == Kind::kSolid});
      }
      x = end;
    }
  }
}

}  // namespace wc
