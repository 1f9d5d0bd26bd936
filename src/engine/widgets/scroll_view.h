#pragma once

#include <optional>

#include "engine/input/pointer_target.h"
#include "engine/scene/node.h"

namespace wc {

// A window, its node's rectangle, on a taller content that the player drags, flings or wheels up and down.
class ScrollView : public DragTarget {
 public:
  // Makes `viewport` a scroll view with an empty content.
  static ScrollView& AddTo(Node& viewport);

  // Its children's positions count from the middle of the view's top edge at offset 0.
  Node& content() const { return *content_; }
  float contentLength = 0;
  float snapLength = 0;  // when set, it comes to rest on a multiple of this
  bool inertia = true;

  float ViewLength() const;
  // How far it is scrolled from the start. Past either end only while it is pulled or springs back.
  float offset() const { return offset_; }
  // Both stay within the ends.
  void JumpTo(float offset);
  void GlideTo(float offset);

  void OnPointerDown() override { velocity_ = 0; }
  void OnDrag(Vec2 from, Vec2 to) override;
  void OnDragEnd() override;
  void OnWheel(float notches) override;
  void Update() override;

 private:
  float Clamped(float offset) const;
  void MoveTo(float offset);

  Ref<Node> content_;
  float offset_ = 0;
  float velocity_ = 0;
  std::optional<float> goal_;
  bool isDragged_ = false;
};

}  // namespace wc
