#include "engine/draw/frame_cache.h"

#include <cstring>
#include <glm/common.hpp>

namespace wc {
namespace {

constexpr Pixel kOpaqueWhite{255, 255, 255, 255};
// More separate places of change than this are drawn again as one.
constexpr std::size_t kMostBoxes = 16;

bool SameVertices(std::span<const Vertex> a, std::span<const Vertex> b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size_bytes()) == 0;
}

// Boxes that overlap are drawn as one, so that nothing is drawn twice.
void Add(std::vector<PixelSpan>& boxes, PixelSpan box) {
  if (box.IsEmpty()) return;
  for (std::size_t i = 0; i < boxes.size();) {
    if (boxes[i].Meets(box)) {
      box = box.Around(boxes[i]);
      boxes.erase(boxes.begin() + static_cast<long>(i));
      i = 0;
    } else {
      ++i;
    }
  }
  boxes.push_back(box);
  if (boxes.size() <= kMostBoxes) return;
  for (const PixelSpan& other : boxes) box = box.Around(other);
  boxes = {box};
}

long Covered(std::span<const Fan> fans, const PixelSpan& box) {
  long area = 0;
  for (const Fan& fan : fans) area += fan.Touched().Within(box).Area();
  return area;
}

}  // namespace

void FrameCache::Draw(std::span<const Fan> fans, std::span<const Vertex> vertices, int textures, IntVec2 screen,
                      Renderer& renderer, std::vector<int>& indices) {
  if (screen != size_) {
    picture_.reset();
    Forget();
    size_ = screen;
  }
  if (textures != textures_) {
    Forget();
    textures_ = textures;
  }
  const PixelSpan whole{{0, 0}, screen - 1};
  const bool coversScreen = !fans.empty() && fans.front().Hides({.bounds = whole.Edges()});
  const std::vector<PixelSpan> changes = Changes(fans, vertices);
  long redrawn = 0;
  for (const PixelSpan& box : changes) redrawn += Covered(fans, box);
  const bool isWorthIt = coversScreen && redrawn + whole.Area() < Covered(fans, whole);

  if (isWorthIt) {
    if (!picture_) picture_ = renderer.CreateTarget(screen);
    renderer.DrawInto(picture_.get());
    const std::vector<PixelSpan> all{whole};
    Redraw(fans, vertices, isKept_ ? changes : all, renderer, indices);
    renderer.DrawInto(nullptr);
    const Vec2 size(screen);
    const Vertex corners[] = {{{0, 0}, kOpaqueWhite, {0, 0}},
                              {{size.x, 0}, kOpaqueWhite, {1, 0}},
                              {size, kOpaqueWhite, {1, 1}},
                              {{0, size.y}, kOpaqueWhite, {0, 1}}};
    const Fan copy{.texture = picture_.get(), .opaque = true, .vertexCount = 4};
    DrawFans(renderer, std::span(&copy, 1), corners, indices);
  } else {
    DrawFans(renderer, fans, vertices, indices);
  }
  isKept_ = isWorthIt;
  lastFans_.assign(fans.begin(), fans.end());
  lastVertices_.assign(vertices.begin(), vertices.end());
}

void FrameCache::Forget() {
  isKept_ = false;
  lastFans_.clear();
}

std::vector<PixelSpan> FrameCache::Changes(std::span<const Fan> fans, std::span<const Vertex> vertices) const {
  std::vector<PixelSpan> boxes;
  if (lastFans_.empty()) {
    Add(boxes, {{0, 0}, size_ - 1});
    return boxes;
  }
  const auto isSame = [&](std::size_t now, std::size_t before) {
    const Fan &fan = fans[now], &last = lastFans_[before];
    return fan.IsDrawnLike(last) && SameVertices(vertices.subspan(fan.firstVertex, fan.vertexCount),
                                                 std::span(lastVertices_).subspan(last.firstVertex, last.vertexCount));
  };
  // Fans that match one for one; otherwise those between the same beginning and the same end.
  const std::size_t count = fans.size(), lastCount = lastFans_.size();
  std::size_t same = 0, sameEnd = 0;
  if (count != lastCount) {
    while (same < std::min(count, lastCount) && isSame(same, same)) ++same;
    while (same + sameEnd < std::min(count, lastCount) && isSame(count - 1 - sameEnd, lastCount - 1 - sameEnd)) {
      ++sameEnd;
    }
  }
  for (std::size_t i = same; i + sameEnd < std::max(count, lastCount); ++i) {
    if (count == lastCount && isSame(i, i)) continue;
    if (i + sameEnd < count) Add(boxes, fans[i].Touched());
    if (i + sameEnd < lastCount) Add(boxes, lastFans_[i].Touched());
  }
  return boxes;
}

void FrameCache::Redraw(std::span<const Fan> fans, std::span<const Vertex> vertices, std::span<const PixelSpan> boxes,
                        Renderer& renderer, std::vector<int>& indices) {
  for (const PixelSpan& box : boxes) {
    clipped_.clear();
    for (const Fan& fan : fans) {
      if (!fan.Touched().Meets(box)) continue;
      Rect clip = box.Edges();
      if (fan.clip) clip = {glm::max(clip.min, fan.clip->min), glm::min(clip.max, fan.clip->max)};
      if (clip.Size().x <= 0 || clip.Size().y <= 0) continue;
      clipped_.push_back(fan);
      clipped_.back().clip = clip;
    }
    DrawFans(renderer, clipped_, vertices, indices);
  }
}

}  // namespace wc
