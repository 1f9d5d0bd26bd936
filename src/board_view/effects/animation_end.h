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

// Runs each of its operations when a clip passes the event of that name.
class AnimEndDestory : public Component {
 public:
  void Destroy() { node().Destroy(); }
  void MissionRewardEffect() { Destroy(); }
  void PopupAnimationEnd();
  // Puts a named node back at its parent's origin, at full size, and switches its animator off.
  void CellAnimEnd();

  void Awake() override;
};

}  // namespace wc
