/*
 * Points of the plane and an upright rectangle between two corners, built on GLM.
 */
#pragma once

#include <glm/vec2.hpp>

namespace wc {

using Vec2 = glm::vec2;
using IntVec2 = glm::ivec2;

inline Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * t; }

struct Rect {
  Vec2 min{0, 0};
  Vec2 max{0, 0};

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  // The edges count as inside, so even a default rectangle contains the point 0, 0.
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  bool operator==(const Rect&) const = default;
};

}  // namespace wc
