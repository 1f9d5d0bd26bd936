/*
 * Computes rectangles and transforms from anchors, pivot and size, climbing through the parents
 * anew on each call, with nothing cached.
 */
#include "engine/scene/node.h"

namespace wc {

Node& Node::AnchorTo(Vec2 anchor) {
  anchorMin = anchorMax = anchor;
  return *this;
}

Node& Node::FillParent(Vec2 margin) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  // The anchors already span the parent, so a margin of 10 gives size -20, which leaves 10 at each
  // edge while the pivot is central.
  size = margin * -2.f;
  return *this;
}

Rect Node::RectWithin(const Rect& parentRect) const {
  const Vec2 extent = size + parentRect.Size() * (anchorMax - anchorMin);
  return {-extent * pivot, extent * (1.f - pivot)};
}

// With equal anchors the parent's size would be multiplied by zero, so the climb is skipped.
Rect Node::LocalRect() const { return RectWithin(anchorMin == anchorMax ? Rect{} : ParentRect()); }

Transform Node::ToParent(const Rect& parentRect) const {
  return Transform::Of(AnchorPoint(parentRect) + position + pose.offset, scale * pose.scale, rotation + pose.rotation);
}

Transform Node::ToWorld() const { return parent_ ? parent_->ToWorld() * ToParent(ParentRect()) : Transform{}; }

// Needs a parent, so not for the root.
Vec2 Node::WorldPosition() const { return parent_->ToWorld()(AnchorPoint(ParentRect()) + position); }

void Node::SetWorldPosition(Vec2 world) { position = parent_->ToWorld().Unmap(world) - AnchorPoint(ParentRect()); }

Rect Node::ParentRect() const { return parent_ ? parent_->LocalRect() : Rect{}; }

Vec2 Node::AnchorPoint(const Rect& parentRect) const {
  return parentRect.min + parentRect.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

}  // namespace wc
