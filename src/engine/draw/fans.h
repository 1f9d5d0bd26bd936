#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/renderer.h"

namespace wc {

// Whole pixels, by their first and last column and row.
struct PixelSpan {
  IntVec2 first, last;

  bool IsEmpty() const { return first.x > last.x || first.y > last.y; }
  long Area() const { return IsEmpty() ? 0 : long{last.x - first.x + 1} * (last.y - first.y + 1); }
  bool Contains(const PixelSpan& other) const;
  bool Meets(const PixelSpan& other) const;
  PixelSpan Within(const PixelSpan& other) const;
  PixelSpan Around(const PixelSpan& other) const;
  Rect Edges() const { return {Vec2(first), Vec2(last + 1)}; }
};

// A convex polygon of one frame, in the painter's vertices, waiting to be drawn.
struct Fan {
  Texture* texture = nullptr;
  std::optional<Rect> clip;  // in whole pixels, as the renderer clips
  bool opaque = false;
  std::size_t firstVertex = 0, vertexCount = 0;
  Rect bounds;          // in pixels, within the clip and the screen
  bool isRect = false;  // an upright rectangle, which fills `bounds` whole
  float area = 0;       // the pixels that it fills, about

  bool Hides(const Fan& other) const;
  // The pixels that it may change: those whose centres lie within its bounds or on them.
  PixelSpan Touched() const;
  bool IsDrawnLike(const Fan& other) const;  // apart from its vertices
  // About as many as it fills of those in `box`.
  float AreaWithin(const PixelSpan& box) const;
};

// Drawn alike, to the vertices, each fan with its own.
bool AreAlike(const Fan& a, std::span<const Vertex> aVertices, const Fan& b, std::span<const Vertex> bVertices);
// Fans that are alike have the same print; others almost never do.
std::uint64_t PrintOf(const Fan& fan, std::span<const Vertex> vertices);

// Sets `bounds`, `isRect` and `area`. `clip` must already be in whole pixels.
void Measure(Fan& fan, std::span<const Vertex> vertices, IntVec2 screen);

// Drops the fans that an opaque rectangle drawn after them covers whole. Returns whether one covers the screen, so
// that nothing of the background needs to be cleared.
bool DropHidden(std::vector<Fan>& fans, IntVec2 screen);

// In as few calls as their textures, clips and blending allow. `indices` is room to work in.
void DrawFans(Renderer& renderer, std::span<const Fan> fans, std::span<const Vertex> vertices,
              std::vector<int>& indices);

}  // namespace wc
