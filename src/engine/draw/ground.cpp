/*
 * Parts a frame's fans into those that a kept picture can hold and those to be drawn over it.
 * Split makes two attempts through SplitBy, one from the fans seen in the last frame and one from
 * the ground already held, and returns the better. Both mark the rest in the same grid of squares,
 * which is cleared for each attempt. Keep stores the chosen ground for comparison with later
 * frames.
 */
#include "engine/draw/ground.h"

#include <glm/common.hpp>

namespace wc {
namespace {

constexpr int kSquare = 8;  // pixels

}  // namespace

void GroundSplit::Clear() {
  ground.clear();
  rest.clear();
  restArea = 0;
  isKept = false;
}

void Squares::Clear(IntVec2 screen) {
  // Rounded up, so that a partial square at the edge counts: 1920 by 1080 gives 240 by 135
  // squares, in 4 words a row.
  count_ = (glm::max(screen, 1) + kSquare - 1) / kSquare;
  wordsPerRow_ = (count_.x + 63) / 64;
  rows_.assign(static_cast<std::size_t>(wordsPerRow_) * count_.y, 0);
}

template <class Visit>
bool Squares::AnyWord(const PixelSpan& box, Visit visit) const {
  if (box.IsEmpty()) return false;
  const PixelSpan squares = PixelSpan{box.first / kSquare, box.last / kSquare}.Within({{0, 0}, count_ - 1});
  for (int word = squares.first.x / 64; word <= squares.last.x / 64; ++word) {
    // The columns of the box within this word of each row.
    const int from = std::max(squares.first.x - word * 64, 0), to = std::min(squares.last.x - word * 64, 63);
    // Squares 60 to 70 take bits 60 to 63 of word 0 and bits 0 to 6 of word 1.
    const std::uint64_t mask = (~std::uint64_t{0} >> (63 - to)) & (~std::uint64_t{0} << from);
    for (int y = squares.first.y; y <= squares.last.y; ++y) {
      if (visit(static_cast<std::size_t>(y) * wordsPerRow_ + word, mask)) return true;
    }
  }
  return false;
}

void Squares::Add(const PixelSpan& box) {
  AnyWord(box, [this](std::size_t word, std::uint64_t mask) {
    rows_[word] |= mask;
    return false;
  });
}

// Boxes over columns 0 to 2 and 5 to 7 share a square and so meet without a common pixel. That
// only moves a fan to the rest, where it is drawn rightly but each frame.
bool Squares::Meet(const PixelSpan& box) const {
  return AnyWord(box, [this](std::size_t word, std::uint64_t mask) { return (rows_[word] & mask) != 0; });
}

template <class Wanted>
bool Ground::SplitBy(std::span<const Fan> fans, IntVec2 screen, GroundSplit& split, Wanted wanted) {
  split.Clear();
  beneath_.Clear(screen);
  bool isWhole = true;
  for (const Fan& fan : fans) {
    const PixelSpan touched = fan.Touched();
    // Asked exactly once for each fan, in order and before the grid is tested, because the
    // callers' functions count along.
    const bool isWanted = wanted(fan);
    if (isWanted && !beneath_.Meet(touched)) {
      split.ground.push_back(fan);
    } else {
      isWhole = isWhole && !isWanted;
      split.rest.push_back(fan);
      split.restArea += fan.area;
      beneath_.Add(touched);
    }
  }
  return isWhole;
}

const GroundSplit& Ground::Split(std::span<const Fan> fans, std::span<const Vertex> vertices,
                                 const std::vector<bool>& wasDrawn, IntVec2 screen, double enoughBetter) {
  Afresh(fans, wasDrawn, screen);
  // Serves must run before the comparison of areas, since it fills `serving_`.
  if (kept_.empty() || !Serves(fans, vertices, screen) || serving_.restArea - fresh_.restArea > enoughBetter) {
    return fresh_;
  }
  serving_.isKept = true;
  return serving_;
}

void Ground::Afresh(std::span<const Fan> fans, const std::vector<bool>& wasDrawn, IntVec2 screen) {
  std::size_t i = 0;
  SplitBy(fans, screen, fresh_, [&](const Fan&) { return wasDrawn[i++]; });
  // The picture must hold something everywhere: the first fan, which covers the screen.
  if (fresh_.ground.empty() || fresh_.ground.front().firstVertex != fans.front().firstVertex) fresh_.Clear();
}

bool Ground::Serves(std::span<const Fan> fans, std::span<const Vertex> vertices, IntVec2 screen) {
  std::size_t next = 0;
  const bool isSplit = SplitBy(fans, screen, serving_, [&](const Fan& fan) {
    // The kept fans must come again in their order, with new ones allowed between, which go to the
    // rest. A kept fan that is missing stops `next` short of the end.
    if (next == kept_.size() || !AreAlike(fan, vertices, kept_[next], keptVertices_)) return false;
    ++next;
    return true;
  });
  return isSplit && next == kept_.size();
}

void Ground::Keep(const GroundSplit& split, std::span<const Vertex> vertices) {
  kept_.clear();
  keptVertices_.clear();
  for (Fan fan : split.ground) {
    const auto points = vertices.subspan(fan.firstVertex, fan.vertexCount);
    // The vertices are copied close together, so fans of 4 at 20 and 40 move to 0 and 4.
    fan.firstVertex = keptVertices_.size();
    keptVertices_.insert(keptVertices_.end(), points.begin(), points.end());
    kept_.push_back(fan);
  }
}

}  // namespace wc
