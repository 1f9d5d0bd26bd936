/*
 * Ties the fate of a node to its own animator. One component polls for a state and gives the node
 * back to its pool, one waits in a sequence while a shared static flag is raised, and one hooks
 * its methods to named clip events.
 */
#include "board_view/effects/animation_end.h"

#include "state/hub/data_manager.h"

namespace wc {

void AnimationEndDespawn::LateUpdate() {
  if (node().Get<Animator>()->IsIn("End")) ObjectPooler::Get(poolType)->Despawn(node());
}

Sequence AnimEndDeactive::AwaitEnd() {
  // The flag is raised before the first wait and lowered after onComplete returns, so the callback
  // starts with it still set.
  Data_Manager::isSceneLoading = true;
  co_await Until([this] { return node().Get<Animator>()->IsIn(EndAnimationState); });
  node().SetActive(false);
  if (onComplete) onComplete();
  Data_Manager::isSceneLoading = false;
}

void AnimEndDestory::Awake() {
  Animator& thisAnimator = *node().Get<Animator>();
  thisAnimator.On("Destroy", [this] { Destroy(); });
  thisAnimator.On("MissionRewardEffect", [this] { MissionRewardEffect(); });
  thisAnimator.On("PopupAnimationEnd", [this] { PopupAnimationEnd(); });
  thisAnimator.On("CellAnimEnd", [this] { CellAnimEnd(); });
}

void AnimEndDestory::PopupAnimationEnd() { Hub().PopupAnimationEnd(); }

void AnimEndDestory::CellAnimEnd() {
  if (node().name.empty()) return;
  node().position = {0, 0};
  node().scale = Vec2(1);
  node().pose = {};
  node().Get<Animator>()->SetEnabled(false);
}

}  // namespace wc
