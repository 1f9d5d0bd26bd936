#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/bitmap.h"
#include "base/geometry.h"

namespace wc {

// Which square cells of a raster are clear, and which solid, taking in the pixel round each that smooth sampling
// reaches. A large picture is drawn by its cells, so that the renderer does not fill what is clear, and lays what is
// solid without blending, which gives the same pixels.
class Coverage {
 public:
  enum class Kind : std::uint8_t { kClear, kMixed, kSolid };

  // None for a raster too small to be worth it, or without a clear or solid cell.
  static std::shared_ptr<const Coverage> Of(const Bitmap& bitmap);

  struct Run {
    Rect rect;
    bool isSolid;
  };

  // The cells that are not clear, as runs along each row, within `area` of the raster's `bounds` (y up), in place of
  // what `runs` held.
  void FindRuns(const Rect& bounds, const Rect& area, std::vector<Run>& runs) const;

 private:
  IntVec2 size_{0, 0};  // of the raster
  IntVec2 cells_{0, 0};
  std::vector<Kind> kinds_;  // by rows from the top
};

}  // namespace wc
