/*
 * Holds the arithmetic on pixel spans and fans, and turns a frame's fans into few renderer calls.
 * A fan does not own its vertices but indexes a shared array, so the functions that read its shape
 * take that array too. Measure must come first, since the tests for hiding, touching and area rest
 * on what it sets. DropHidden then thins the list without changing its order, and DrawFans joins
 * neighbours of one batch.
 */
#include "engine/draw/fans.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <glm/common.hpp>

namespace wc {
namespace {

// Only the largest rectangles are worth testing every fan beneath against.
constexpr std::size_t kMostOccluders = 24;
constexpr float kLeastOccluderShare = 0.005f;  // of the screen

// A rectangle fills the pixels whose centres lie within it.
PixelSpan Filled(const Rect& rect) {
  // Centres that lie exactly on an edge are left out here, while Touched takes them in. For edges
  // at 0.5 and 10 this gives pixels 1 to 9, and Touched gives 0 to 9.
  return {IntVec2(glm::floor(rect.min - 0.5f)) + 1, IntVec2(glm::ceil(rect.max - 0.5f)) - 1};
}

float Area(const Rect& rect) { return std::max(rect.Size().x, 0.f) * std::max(rect.Size().y, 0.f); }

bool SameBatch(const Fan& a, const Fan& b) {
  return a.texture == b.texture && a.clip == b.clip && a.opaque == b.opaque;
}

}  // namespace

bool PixelSpan::Contains(const PixelSpan& other) const {
  return first.x <= other.first.x && first.y <= other.first.y && last.x >= other.last.x && last.y >= other.last.y;
}

bool PixelSpan::Meets(const PixelSpan& other) const { return !Within(other).IsEmpty(); }

PixelSpan PixelSpan::Within(const PixelSpan& other) const {
  return {glm::max(first, other.first), glm::min(last, other.last)};
}

PixelSpan PixelSpan::Around(const PixelSpan& other) const {
  return {glm::min(first, other.first), glm::max(last, other.last)};
}

// Strict about what this fan fills and generous about what the other may change, so that a doubt
// at an edge keeps the other fan.
bool Fan::Hides(const Fan& other) const { return opaque && isRect && Filled(bounds).Contains(other.Touched()); }

PixelSpan Fan::Touched() const {
  return {IntVec2(glm::ceil(bounds.min - 0.5f)), IntVec2(glm::floor(bounds.max - 0.5f))};
}

// Assumes that the area is spread evenly over the touched pixels: a triangle of area 50 touching
// 100 pixels, 20 of them in the box, counts as 10.
float Fan::AreaWithin(const PixelSpan& box) const {
  const PixelSpan touched = Touched();
  const long all = touched.Area();
  return all == 0 ? 0 : area * static_cast<float>(touched.Within(box).Area()) / static_cast<float>(all);
}

bool Fan::IsDrawnLike(const Fan& other) const { return SameBatch(*this, other) && vertexCount == other.vertexCount; }

bool AreAlike(const Fan& a, std::span<const Vertex> aVertices, const Fan& b, std::span<const Vertex> bVertices) {
  const auto one = aVertices.subspan(a.firstVertex, a.vertexCount),
             other = bVertices.subspan(b.firstVertex, b.vertexCount);
  // IsDrawnLike goes first because it makes the vertex counts equal, without which the comparison
  // could read past the end of `other`. Comparing bytes tells 0 from -0, which at worst calls
  // equal fans different.
  return a.IsDrawnLike(b) && std::memcmp(one.data(), other.data(), one.size_bytes()) == 0;
}

std::uint64_t PrintOf(const Fan& fan, std::span<const Vertex> vertices) {
  std::uint64_t print = 0x9e3779b97f4a7c15u;
  const auto mix = [&print](std::uint64_t word) {
    print = (print ^ word) * 0xbf58476d1ce4e5b9u;
    print ^= print >> 31;
  };
  const auto mixBytes = [&mix](const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (; size >= 8; size -= 8, bytes += 8) {
      std::uint64_t word;
      std::memcpy(&word, bytes, 8);
      mix(word);
    }
    // The last 0 to 7 bytes are padded with zeros, and their number is mixed in so that tails of
    // different lengths stay apart.
    std::uint64_t tail = 0;
    std::memcpy(&tail, bytes, size);
    mix(tail ^ size);
  };
  // The texture counts by its address, so new pixels in the same texture leave the print as it
  // was.
  mix(reinterpret_cast<std::uintptr_t>(fan.texture));
  const Rect clip = fan.clip.value_or(Rect{{-1, -1}, {-1, -1}});
  mixBytes(&clip, sizeof clip);
  mix(fan.opaque);
  const std::span<const Vertex> points = vertices.subspan(fan.firstVertex, fan.vertexCount);
  mixBytes(points.data(), points.size_bytes());
  return print;
}

// The fan must have at least one vertex, as the box starts from the first.
void Measure(Fan& fan, std::span<const Vertex> vertices, IntVec2 screen) {
  const auto points = vertices.subspan(fan.firstVertex, fan.vertexCount);
  Rect box{points.front().position, points.front().position};
  for (const Vertex& vertex : points) {
    box.min = glm::min(box.min, vertex.position);
    box.max = glm::max(box.max, vertex.position);
  }
  // The corners in the order that a rectangle's fan gives them, or turned by a quarter.
  const auto at = [&](int i) { return points[i].position; };
  // The comparison is exact, so a rectangle turned by even a little is no rectangle here and hides
  // nothing. The count is tested first, so that no missing corner is read.
  fan.isRect =
      points.size() == 4 && ((at(0).y == at(1).y && at(1).x == at(2).x && at(2).y == at(3).y && at(3).x == at(0).x) ||
                             (at(0).x == at(1).x && at(1).y == at(2).y && at(2).x == at(3).x && at(3).y == at(0).y));
  Rect within{{0, 0}, Vec2(screen)};
  if (fan.clip) within = {glm::max(within.min, fan.clip->min), glm::min(within.max, fan.clip->max)};
  // For a fan outside the clip, min may end up beyond max: 10 to 20 cut to 0 to 5 gives 10 to 5,
  // which Area counts as 0.
  fan.bounds = {glm::max(box.min, within.min), glm::min(box.max, within.max)};
  // The polygon's own area, by the share of it that the clip and the screen leave.
  float twice = 0;
  // The shoelace sum gives twice the signed area, 24 for a rectangle of 4 by 3. The sign depends
  // on the direction of the corners, hence the abs below.
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Vec2 a = at(static_cast<int>(i)), b = at(static_cast<int>((i + 1) % points.size()));
    twice += a.x * b.y - b.x * a.y;
  }
  const float boxArea = Area(box);
  fan.area = boxArea > 0 ? std::abs(twice) / 2 * Area(fan.bounds) / boxArea : 0;
}

bool DropHidden(std::vector<Fan>& fans, IntVec2 screen) {
  const Rect whole{{0, 0}, Vec2(screen)};
  // On a screen of 1920 by 1080 this is about 10368 pixels.
  const float leastArea = kLeastOccluderShare * Area(whole);
  std::array<Fan, kMostOccluders> occluders;
  std::size_t occluderCount = 0;
  bool isCovered = false;
  // From the last, the fans that stay are gathered at the end, in their order.
  std::size_t kept = fans.size();
  for (std::size_t i = fans.size(); i-- > 0;) {
    const Fan fan = fans[i];
    // The occluders gathered so far are all drawn after this fan. One of them must cover it alone:
    // two that cover it only together do not count.
    const bool isHidden =
        fan.Touched().IsEmpty() || std::ranges::any_of(std::span(occluders).first(occluderCount),
                                                       [&](const Fan& occluder) { return occluder.Hides(fan); });
    if (isHidden) continue;
    // `kept` never falls below `i`, so this overwrites no fan that is still to be read.
    fans[--kept] = fan;
    if (!fan.opaque || !fan.isRect || Area(fan.bounds) < leastArea) continue;
    // Still tested once the list of occluders is full; a full list only means that fewer fans are
    // dropped.
    isCovered = isCovered || fan.Hides({.bounds = whole});
    if (occluderCount < kMostOccluders) occluders[occluderCount++] = fan;
  }
  fans.erase(fans.begin(), fans.begin() + static_cast<long>(kept));
  return isCovered;
}

void DrawFans(Renderer& renderer, std::span<const Fan> fans, std::span<const Vertex> vertices,
              std::vector<int>& indices) {
  for (std::size_t first = 0; first < fans.size();) {
    std::size_t end = first + 1;
    while (end < fans.size() && SameBatch(fans[end], fans[first])) ++end;
    // The fans must stand in the order of their vertices, as the span runs from the first fan's to
    // the end of the last's. Fans of 4 vertices at 8 and 16 pass 12 vertices, with starts 0 and 8;
    // the gap left by a dropped fan is passed but not indexed.
    const std::size_t base = fans[first].firstVertex;
    indices.clear();
    for (const Fan& fan : fans.subspan(first, end - first)) {
      const int start = static_cast<int>(fan.firstVertex - base);
      // Triangles around the first vertex: four vertices give (0, 1, 2) and (0, 2, 3), fewer than
      // three give none.
      for (int i = 2; i < static_cast<int>(fan.vertexCount); ++i)
        indices.insert(indices.end(), {start, start + i - 1, start + i});
    }
    const Fan& last = fans[end - 1];
    renderer.Draw({fans[first].texture, vertices.subspan(base, last.firstVertex + last.vertexCount - base), indices,
                   fans[first].clip, fans[first].opaque});
    first = end;
  }
}

}  // namespace wc
