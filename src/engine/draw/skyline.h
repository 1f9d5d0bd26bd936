#pragma once

#include <optional>
#include <vector>

#include "base/geometry.h"

namespace wc {

// Places rectangles on a square, each as high up as it can go and then as far left, by keeping the lowest edge of
// what is placed in every column. Rectangles of mixed sizes fill most of the square before it runs out.
class Skyline {
 public:
  explicit Skyline(int side) : side_(side) { Clear(); }

  // The top left corner of a free area of `size`, now taken; none when the square has no room for it.
  std::optional<IntVec2> Reserve(IntVec2 size);
  void Clear() { segments_ = {{0, 0, side_}}; }

 private:
  // From `x`, `width` columns whose lowest taken row is `y`.
  struct Segment {
    int x, y, width;
  };

  // The top of a rectangle `width` wide whose left edge is at the start of segment `first`; none if it does not fit.
  std::optional<int> TopAt(std::size_t first, IntVec2 size) const;
  void Take(std::size_t first, IntVec2 corner, IntVec2 size);

  int side_;
  std::vector<Segment> segments_;
};

}  // namespace wc
