#pragma once

#include "base/geometry.h"

namespace wc {

// An affine map of the plane: where the two unit vectors and the origin end up.
struct Transform {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin{0, 0};

  // Scales, then turns anticlockwise, then moves.
  static Transform Of(Vec2 position, Vec2 scale, float degrees = 0);

  Vec2 operator()(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
  // The upright rectangle around the mapped one.
  Rect operator()(const Rect& rect) const;
  // Applies `inner` first.
  Transform operator*(const Transform& inner) const {
    return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
            (*this)(inner.origin)};
  }

  bool IsCollapsed() const { return xAxis.x * yAxis.y == xAxis.y * yAxis.x; }
  // The point that is mapped to `point`; the origin under a collapsed map.
  Vec2 Unmap(Vec2 point) const;
  // The longer of the two axes.
  float Magnification() const;
};

}  // namespace wc
