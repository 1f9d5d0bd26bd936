#include "engine/draw/ground.h"

#include <algorithm>

namespace wc {
namespace {

// Sorts the fans in their order, each into the ground when `wanted(fan)` asks for it and nothing of the rest lies
// beneath it. Returns whether each fan asked for went into the ground.
template <class Wanted>
bool SplitBy(std::span<const Fan> fans, GroundSplit& split, Wanted wanted) {
  std::vector<PixelSpan> beneath;  // of the rest so far
  bool isWhole = true;
  for (const Fan& fan : fans) {
    const PixelSpan touched = fan.Touched();
    const bool isWanted = wanted(fan);
    if (isWanted && std::ranges::none_of(beneath, [&](const PixelSpan& box) { return box.Meets(touched); })) {
      split.ground.push_back(fan);
    } else {
      isWhole = isWhole && !isWanted;
      split.rest.push_back(fan);
      split.restArea += fan.area;
      beneath.push_back(touched);
    }
  }
  return isWhole;
}

}  // namespace

GroundSplit Ground::Split(std::span<const Fan> fans, std::span<const Vertex> vertices,
                          const std::vector<bool>& wasDrawn, double enoughBetter) const {
  GroundSplit fresh = Afresh(fans, wasDrawn), kept;
  if (kept_.empty() || !Serves(fans, vertices, kept) || kept.restArea - fresh.restArea > enoughBetter) return fresh;
  kept.isKept = true;
  return kept;
}

GroundSplit Ground::Afresh(std::span<const Fan> fans, const std::vector<bool>& wasDrawn) {
  GroundSplit split;
  std::size_t i = 0;
  SplitBy(fans, split, [&](const Fan&) { return wasDrawn[i++]; });
  // The picture must hold something everywhere: the first fan, which covers the screen.
  if (split.ground.empty() || split.ground.front().firstVertex != fans.front().firstVertex) return {};
  return split;
}

bool Ground::Serves(std::span<const Fan> fans, std::span<const Vertex> vertices, GroundSplit& split) const {
  std::size_t next = 0;
  const bool isSplit = SplitBy(fans, split, [&](const Fan& fan) {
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
