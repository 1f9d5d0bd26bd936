#include "board_view/effects/animation_end.h"

#include "state/hub/data_manager.h"

namespace wc {

void AnimationEndDespawn::LateUpdate() {
  if (node().Get<Animator>()->IsIn("End")) ObjectPooler::Get(poolType)->Despawn(node());
}

Sequence AnimEndDeactive::AwaitEnd() {
  Data_Manager::isSceneLoading = true;
  co_await Until([this] { return node().Get<Animator>()->IsIn(EndAnimationState); });
  node().SetActive(false);
  if (onComplete) onComplete();
  Data_Manager::isSceneLoading = false;
}

void AnimEndDestory::Awake() {
  node().Get<Animator>()->On("Destroy", [this] { node().Destroy(); });
}

}  // namespace wc
