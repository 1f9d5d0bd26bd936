/*
 * Compares each frame's fans with the last frame's from the bottom up, and counts how many are the
 * same. When that count holds for a second comparison, the unchanged fans come from a texture and
 * just the rest is drawn singly; otherwise all fans are drawn directly. Each call ends by storing
 * its fans and vertices for the next comparison.
 */
#include "engine/draw/backdrop_cache.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace wc {
namespace {

constexpr Pixel kOpaqueWhite{255, 255, 255, 255};

// Compares bytes, so 0 and -0 differ, which merely counts as a change.
bool SameVertices(std::span<const Vertex> a, std::span<const Vertex> b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size_bytes()) == 0;
}

}  // namespace

void BackdropCache::Draw(std::span<const Fan> fans, std::span<const Vertex> vertices, int textures, IntVec2 screen,
                         Renderer& renderer, std::vector<int>& indices) {
  if (screen != size_ || textures != textures_) {
    Forget();
    if (screen != size_) picture_.reset();
    size_ = screen;
    textures_ = textures;
  }
  // Nothing here clears the picture before drawing into it, and it is copied as opaque, so the
  // first fan has to fill the whole screen.
  const bool coversScreen = !fans.empty() && fans.front().Hides({.bounds = {{0, 0}, Vec2(screen)}});
  const std::size_t unchanged = coversScreen ? UnchangedFans(fans, vertices) : 0;
  // A bottom is kept once it has stayed the same for a frame, so that one that changes in every frame costs nothing.
  const bool isSteady = std::exchange(unchanged_, unchanged) == unchanged && unchanged > 0;
  if (!isSteady) {
    DrawFans(renderer, fans, vertices, indices);
  } else {
    if (kept_ != unchanged) Keep(fans, unchanged, vertices, renderer, indices);
    const Vec2 size(screen);
    const Vertex corners[] = {{{0, 0}, kOpaqueWhite, {0, 0}},
                              {{size.x, 0}, kOpaqueWhite, {1, 0}},
                              {size, kOpaqueWhite, {1, 1}},
                              {{0, size.y}, kOpaqueWhite, {0, 1}}};
    const Fan copy{.texture = picture_.get(), .opaque = true, .vertexCount = 4};
    DrawFans(renderer, std::span(&copy, 1), corners, indices);
    // The remaining fans still index into the full vertex list, so that is passed whole.
    DrawFans(renderer, fans.subspan(unchanged), vertices, indices);
  }
  lastFans_.assign(fans.begin(), fans.end());
  lastVertices_.assign(vertices.begin(), vertices.end());
}

void BackdropCache::Forget() {
  kept_ = unchanged_ = 0;
  // Emptying the fans is enough, as UnchangedFans looks at no more of them than lastFans_ holds.
  lastFans_.clear();
}

std::size_t BackdropCache::UnchangedFans(std::span<const Fan> fans, std::span<const Vertex> vertices) const {
  std::size_t count = 0;
  for (; count < std::min(fans.size(), lastFans_.size()); ++count) {
    const Fan &fan = fans[count], &last = lastFans_[count];
    // Each fan's vertices are found by its own frame's offset, so a fan may sit elsewhere in the
    // list and still count as unchanged.
    if (!fan.IsDrawnLike(last) || !SameVertices(vertices.subspan(fan.firstVertex, fan.vertexCount),
                                                std::span(lastVertices_).subspan(last.firstVertex, last.vertexCount))) {
      break;
    }
  }
  return count;
}

void BackdropCache::Keep(std::span<const Fan> fans, std::size_t count, std::span<const Vertex> vertices,
                         Renderer& renderer, std::vector<int>& indices) {
  if (!picture_) picture_ = renderer.CreateTarget(size_);
  renderer.DrawInto(picture_.get());
  DrawFans(renderer, fans.first(count), vertices, indices);
  // Leads drawing back to the screen, where the caller copies the picture next.
  renderer.DrawInto(nullptr);
  kept_ = count;
}

}  // namespace wc
