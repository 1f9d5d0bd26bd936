#pragma once

#include <functional>
#include <string>

#include "board_view/effects/object_pooler.h"
#include "engine/motion/animator.h"

namespace wc {

// Each of these watches the animator of its own node.

// Returns its node to a pool when the animation reaches "End".
class AnimationEndDespawn : public Component {
 public:
  explicit AnimationEndDespawn(OBJECTPOOL poolType) : poolType(poolType) {}

  OBJECTPOOL poolType;

  void LateUpdate() override;
};

// Holds swipes and game entries off while it is shown, and hides its node when the animation reaches a state.
class AnimEndDeactive : public Component {
 public:
  std::string EndAnimationState = "End";
  std::function<void()> onComplete;

  void OnEnable() override { StartSequence(AwaitEnd()); }

 private:
  Sequence AwaitEnd();
};

// Destroys its node when a clip passes the event "Destroy".
class AnimEndDestory : public Component {
 public:
  void Awake() override;
};

}  // namespace wc
