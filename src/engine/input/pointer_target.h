#pragma once

#include <functional>

#include "base/geometry.h"
#include "engine/scene/component.h"

namespace wc {

// Takes the presses that land on its node's rectangle, when nothing that is drawn later takes them first. As it is,
// it only keeps them from what lies beneath.
class PointerTarget : public Component {
 public:
  // Whether a tap would do anything.
  virtual bool TakesTaps() const { return false; }

  virtual void OnPointerDown() {}
  // Ends every press: at the release, or when a scroll view takes it over.
  virtual void OnPointerUp() {}
  // After `OnPointerUp`, when the release is over the target that was pressed.
  virtual void OnPointerClick() {}
};

// A target that hands its events to functions.
class TapZone : public PointerTarget {
 public:
  std::function<void()> onDown;
  std::function<void()> onUp;
  std::function<void()> onClick;

  bool TakesTaps() const override { return onDown || onClick; }
  void OnPointerDown() override { Call(onDown); }
  void OnPointerUp() override { Call(onUp); }
  void OnPointerClick() override { Call(onClick); }

 private:
  // By value: a handler may replace itself.
  static void Call(std::function<void()> handler) {
    if (handler) handler();
  }
};

// A target that takes over a press on itself, or on anything below its node, once the pointer has moved a little.
class DragTarget : public PointerTarget {
 public:
  // Both points are in the world.
  virtual void OnDrag(Vec2 from, Vec2 to) = 0;
  virtual void OnDragEnd() = 0;
  virtual void OnWheel(float notches) = 0;
};

}  // namespace wc
