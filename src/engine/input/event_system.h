#pragma once

#include "base/current.h"
#include "engine/input/pointer_target.h"

namespace wc {

class Input;

// Carries the pointer's presses, drags and wheel to the targets in the scene.
class EventSystem : public Current<EventSystem> {
 public:
  // Off, no target hears anything. Every newly loaded scene starts with it on.
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  bool IsEnabled() const { return enabled_; }

  // The foremost running target on a point of the world, or null.
  static PointerTarget* TargetAt(Vec2 world);

  void Route(const Input& input);

 private:
  void Press(Vec2 point);
  void Hold(Vec2 point);
  void EndPress();

  bool enabled_ = true;
  Ref<PointerTarget> pressed_;
  Ref<DragTarget> dragTarget_;
  bool isDragging_ = false;
  Vec2 lastPoint_{0, 0};  // of the press, and from the takeover on of the drag
};

}  // namespace wc
