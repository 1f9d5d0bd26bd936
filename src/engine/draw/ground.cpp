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
  count_ = (glm::max(screen, 1) + kSquare - 1) / kSquare;
  touched_.assign(static_cast<std::size_t>(count_.x) * count_.y, false);
}

PixelSpan Squares::SquaresOf(const PixelSpan& box) const {
  return PixelSpan{box.first / kSquare, box.last / kSquare}.Within({{0, 0}, count_ - 1});
}

void Squares::Add(const PixelSpan& box) {
  if (box.IsEmpty()) return;
  const PixelSpan squares = SquaresOf(box);
  for (int y = squares.first.y; y <= squares.last.y; ++y) {
    for (int x = squares.first.x; x <= squares.last.x; ++x) touched_[static_cast<std::size_t>(y) * count_.x + x] = true;
  }
}

bool Squares::Meet(const PixelSpan& box) const {
  if (box.IsEmpty()) return false;
  const PixelSpan squares = SquaresOf(box);
  for (int y = squares.first.y; y <= squares.last.y; ++y) {
    for (int x = squares.first.x; x <= squares.last.x; ++x) {
      if (touched_[static_cast<std::size_t>(y) * count_.x + x]) return true;
    }
  }
  return false;
}

template <class Wanted>
bool Ground::SplitBy(std::span<const Fan> fans, IntVec2 screen, GroundSplit& split, Wanted wanted) {
  split.Clear();
  beneath_.Clear(screen);
  bool isWhole = true;
  for (const Fan& fan : fans) {
    const PixelSpan touched = fan.Touched();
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
    fan.firstVertex = keptVertices_.size();
    keptVertices_.insert(keptVertices_.end(), points.begin(), points.end());
    kept_.push_back(fan);
  }
}

}  // namespace wc
