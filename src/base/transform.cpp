/*
 * Builds, applies and inverts affine maps kept as two axes and an origin.
 */
#include "base/transform.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace wc {

Transform Transform::Of(Vec2 position, Vec2 scale, float degrees) {
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float sine = std::sin(glm::radians(degrees));
  const float cosine = std::cos(glm::radians(degrees));
  return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
}

Rect Transform::operator()(const Rect& rect) const {
  const Vec2 half = rect.Size() * 0.5f;
  // Absolute values add up the farthest reach of the corners: a half size of 2 by 1, turned by 90
  // degrees, reaches 1 by 2.
  const Vec2 reach = glm::abs(xAxis) * half.x + glm::abs(yAxis) * half.y;
  const Vec2 centre = (*this)(rect.Center());
  return {centre - reach, centre + reach};
}

Vec2 Transform::Unmap(Vec2 point) const {
  // The determinant is zero here, and dividing by it would give no usable point.
  if (IsCollapsed()) return {0, 0};
  const Vec2 offset = point - origin;
  const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  // Cramer's rule: with axes (2, 0) and (0, 4), an offset of (6, 8) comes from (3, 2).
  return Vec2{offset.x * yAxis.y - offset.y * yAxis.x, offset.y * xAxis.x - offset.x * xAxis.y} / determinant;
}

float Transform::Magnification() const { return std::sqrt(std::max(glm::dot(xAxis, xAxis), glm::dot(yAxis, yAxis))); }

}  // namespace wc
