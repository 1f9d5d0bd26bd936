/*
 * Carries transform, alpha, sort key and clip from a placed node down to its child, and tests
 * points against the result.
 */
#include "engine/scene/placement.h"

#include <cmath>
#include <glm/common.hpp>

namespace wc {

Placement Placement::Below(const Node& child, int treeIndex) const {
  // Depth is negated because higher keys lie on top: depth 3 becomes -3, beneath depth 1 at -1.
  Placement placed{
      .toWorld = toWorld * child.ToParent(rect),
      .rect = child.RectWithin(rect),
      .restScale = restScale * std::abs(child.scale.y),
      .alpha = alpha * child.alpha * child.pose.alpha,
      .key = {child.layer.value_or(key.layer), child.order.value_or(key.order),
              child.depth ? -*child.depth : key.nearness, treeIndex},
      .clip = clip,
  };
  if (child.clips) {
    const Rect own = placed.toWorld(placed.rect);
    // Clips only shrink: 0 to 100 within 50 to 150 leaves 50 to 100.
    placed.clip = clip ? Rect{glm::max(own.min, clip->min), glm::min(own.max, clip->max)} : own;
  }
  return placed;
}

bool Placement::Covers(Vec2 world) const {
  return !toWorld.IsCollapsed() && rect.Contains(toWorld.Unmap(world)) && (!clip || clip->Contains(world));
}

}  // namespace wc
