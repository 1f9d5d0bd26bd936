#pragma once

#include <functional>
#include <string>

#include "engine/input/pointer_target.h"
#include "engine/scene/node.h"

// The hole in a tutorial's dimmer. All of it is placed anew each frame, as windows are resized and popups spring open.

namespace wc {

// Dims the whole window but for its node's rectangle, whose corners it rounds. Without a size there is no hole.
class MaskShade : public Component {
 public:
  static constexpr float kCornerRadius = 24;

  void Draw(Painter& painter, const Placement& placement) override;
};

// Lays its node over cells of the board. One that the board does not have moves nothing.
class UIMaskPosition : public Component {
 public:
  int x = -1;
  int y = -1;
  IntVec2 span{1, 1};  // how many cells, rightward and upward
  Vec2 offset{0, 0};   // in the world

  void doPosition();

  void OnEnable() override { doPosition(); }
  void LateUpdate() override { doPosition(); }
};

// Lays its node over another, which is named by that of a shown node and a path from there: "slot0/save".
class MaskOverNode : public Component {
 public:
  explicit MaskOverNode(std::string target) : target_(std::move(target)) {}

  void OnEnable() override { LateUpdate(); }
  void LateUpdate() override;

 private:
  std::string target_;
};

// The tap zone of a page: it keeps to the rectangle of the hole, which has the same parent.
class UIMaskTouch : public PointerTarget {
 public:
  Ref<Node> maskTransform;
  std::function<void()> onPointerClick;

  bool TakesTaps() const override { return onPointerClick != nullptr; }
  void OnPointerDown() override;
  void Update() override;
};

}  // namespace wc
