/*
 * Packs rectangles under an outline of segments that run from left to right and cover the full
 * width without gaps. `Reserve` tries the start of each segment, and `Take` then lowers the
 * outline there. Rows count downward, and space enclosed above the outline is not used again until
 * `Clear`.
 */
#include "engine/draw/skyline.h"

namespace wc {

std::optional<IntVec2> Skyline::Reserve(IntVec2 size) {
  if (size.x <= 0 || size.y <= 0) return std::nullopt;
  std::optional<std::size_t> best;
  int bestBottom = 0;
  for (std::size_t i = 0; i < segments_.size(); ++i) {
    const std::optional<int> top = TopAt(i, size);
    // On a tie the earlier segment stays, which is the one further left.
    if (top && (!best || *top + size.y < bestBottom)) {
      best = i;
      bestBottom = *top + size.y;
    }
  }
  if (!best) return std::nullopt;
  const IntVec2 corner{segments_[*best].x, bestBottom - size.y};
  Take(*best, corner, size);
  return corner;
}

std::optional<int> Skyline::TopAt(std::size_t first, IntVec2 size) const {
  // This has to come first: it keeps the loop below from running past the last segment.
  if (segments_[first].x + size.x > side_) return std::nullopt;
  int top = 0;
  for (std::size_t i = first, covered = 0; covered < static_cast<std::size_t>(size.x); ++i) {
    top = std::max(top, segments_[i].y);
    covered = segments_[i].x + segments_[i].width - segments_[first].x;
  }
  if (top + size.y > side_) return std::nullopt;
  return top;
}

void Skyline::Take(std::size_t first, IntVec2 corner, IntVec2 size) {
  const int right = corner.x + size.x;
  std::size_t last = first;  // the first segment that reaches past the new rectangle's right edge
  while (last < segments_.size() && segments_[last].x + segments_[last].width <= right) ++last;
  if (last < segments_.size()) {
    // Only its right part stays free: taking 30 columns from a segment at 0 of width 100 leaves 70
    // from 30 on.
    Segment& cut = segments_[last];
    cut.width -= right - cut.x;
    cut.x = right;
  }
  segments_.erase(segments_.begin() + first, segments_.begin() + last);
  segments_.insert(segments_.begin() + first, {corner.x, corner.y + size.y, size.x});

  // Neighbours at the same height become one, which keeps the list short.
  for (std::size_t i = first == 0 ? 0 : first - 1; i + 1 < segments_.size() && i <= first + 1;) {
    if (segments_[i].y == segments_[i + 1].y) {
      segments_[i].width += segments_[i + 1].width;
      segments_.erase(segments_.begin() + i + 1);
    } else {
      ++i;
    }
  }
}

}  // namespace wc
