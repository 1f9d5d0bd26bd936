/*
 * Forwards effects to the hub: SFXPlayer a request for the queue, the animation's handlers an
 * effect or a clip.
 */
#include "music/effects/sfx_player.h"

#include "state/hub/data_manager.h"
#include "ui/main_scene/main_scene_script.h"

namespace wc {

void SFXPlayer::OnEnable() {
  if (MainSceneScript::playCount > 0 && Data_Manager::Instance) Hub().Play_SFX(sfxData);
}

void SFXPlayerAnimator::Play(SFX sfx) { Hub().Play_SFX(sfx); }

void SFXPlayerAnimator::PlayDirect() { Hub().Play_SFX(direct); }

}  // namespace wc
