#pragma once

#include <optional>

#include "engine/scene/node.h"

namespace wc {

// Later keys are drawn over earlier ones, and are hit first.
struct SortKey {
  int layer = 0;
  int order = 0;
  float nearness = 0;
  int treeIndex = 0;

  auto operator<=>(const SortKey&) const = default;
};

// Where and how a shown node appears, with everything above it applied.
struct Placement {
  Transform toWorld;
  Rect rect;            // in the node's own space
  float restScale = 1;  // world units for one of the node's, without the poses
  float alpha = 1;
  SortKey key;
  std::optional<Rect> clip;  // in the world

  Placement Below(const Node& child, int treeIndex) const;
  bool Covers(Vec2 world) const;
};

// Calls `visit(node, placement)` for the shown nodes below `node` in tree order; false skips that node's children.
// `visit` must leave the tree as it is.
template <class Visitor>
void VisitShown(Node& node, const Placement& placement, int& treeIndex, Visitor& visit) {
  for (const auto& child : node.children()) {
    if (!child->IsShown() || child->scale.x == 0) continue;
    const Placement placed = placement.Below(*child, ++treeIndex);
    if (visit(*child, placed)) VisitShown(*child, placed, treeIndex, visit);
  }
}

template <class Visitor>
void VisitShown(Node& root, Visitor visit) {
  int treeIndex = 0;
  VisitShown(root, Placement{}, treeIndex, visit);
}

}  // namespace wc
