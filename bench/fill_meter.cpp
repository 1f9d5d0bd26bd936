/*
 * Works out the painted area by geometry, without looking at pixels. Each triangle is cut against
 * the four sides of the visible rectangle, and the area of what remains is added to the frame's
 * total. Overlapping triangles each add their full area.
 */
#include "fill_meter.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <vector>

namespace wc {
namespace {

using Polygon = std::vector<Vec2>;

// The part of `polygon` on the side of the line x = `edge` (or y) that `keep` tells.
Polygon Cut(const Polygon& polygon, int axis, float edge, bool keepBelow) {
  Polygon kept;
  const auto isIn = [&](Vec2 point) { return keepBelow ? point[axis] <= edge : point[axis] >= edge; };
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 from = polygon[i], to = polygon[(i + 1) % polygon.size()];
    if (isIn(from)) kept.push_back(from);
    // An edge that crosses the line gains a corner there. From x = -10 to x = 30 with the line at
    // 0, the fraction is 10 / 40 = 0.25. The ends lie on different sides, so the divisor is never
    // 0.
    if (isIn(from) != isIn(to)) kept.push_back(Lerp(from, to, (edge - from[axis]) / (to[axis] - from[axis])));
  }
  return kept;
}

double AreaWithin(Polygon polygon, const Rect& area) {
  for (int axis = 0; axis < 2; ++axis) {
    polygon = Cut(polygon, axis, area.min[axis], false);
    polygon = Cut(polygon, axis, area.max[axis], true);
  }
  // The shoelace formula gives twice the signed area: corners (0,0), (4,0), (0,2) sum to 8, so the
  // area is 4. The sign depends on the winding, hence the abs. A polygon cut away entirely gives
  // 0.
  double twice = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
  }
  return std::abs(twice) / 2;
}

}  // namespace

void FillMeter::BeginFrame(std::optional<Color> background) {
  pixels_ = background ? static_cast<double>(screen_.x) * screen_.y : 0;
  draws_ = 0;
  renderer_->BeginFrame(background);
}

void FillMeter::DrawInto(Texture* target) { renderer_->DrawInto(target); }

void FillMeter::Draw(const Triangles& triangles) {
  ++draws_;
  Rect area{{0, 0}, Vec2(screen_)};
  if (triangles.clip) area = {glm::max(area.min, triangles.clip->min), glm::min(area.max, triangles.clip->max)};
  // A clip outside the screen leaves a negative size. Such a call adds no area but still counts as
  // a draw and is passed on.
  if (area.Size().x > 0 && area.Size().y > 0) {
    for (std::size_t i = 0; i + 2 < triangles.indices.size(); i += 3) {
      const auto corner = [&](std::size_t k) { return triangles.vertices[triangles.indices[i + k]].position; };
      pixels_ += AreaWithin({corner(0), corner(1), corner(2)}, area);
    }
  }
  renderer_->Draw(triangles);
}

}  // namespace wc
