#pragma once

#include <optional>
#include <vector>

#include "base/current.h"
#include "platform/input_event.h"

namespace wc {

class Window;

// What the player did since the last frame. "The pointer" is the mouse with its primary button, or the first finger.
class Input : public Current<Input> {
 public:
  // In pixels from the bottom left.
  Vec2 PointerPosition() const { return pointer_; }
  bool PointerWentDown() const { return wentDown_; }
  bool PointerIsHeld() const { return held_; }
  bool PointerWentUp() const { return wentUp_; }
  float Wheel() const { return wheel_; }
  bool KeyWentDown(Key key) const;
  const std::vector<InputEvent>& Events() const { return events_; }

  // A press, the drag that follows and the release always fall in different frames, however fast they came, so that
  // code which looks once a frame sees all three.
  void Collect(Window& window);

 private:
  void Take(InputEvent event);

  std::vector<InputEvent> events_;
  std::optional<InputEvent> heldBack_;
  Vec2 pointer_{0, 0};
  bool wentDown_ = false;
  bool held_ = false;
  bool wentUp_ = false;
  float wheel_ = 0;
};

}  // namespace wc
