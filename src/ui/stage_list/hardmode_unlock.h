#pragma once

#include "engine/motion/tween.h"
#include "engine/scene/node.h"

namespace wc {

// Puts the key into the lock of a theme that is being unlocked.
class HardmodeUnlock : public Component {
 public:
  Ref<Node> car;     // the picture to move
  Ref<Node> target;  // a sibling of it

  void Action() {
    constexpr float kSeconds = 0.1f;
    TweenPosition(*car, target->position, kSeconds);
    TweenScale(*car, {1, 1}, kSeconds);
  }
};

}  // namespace wc
