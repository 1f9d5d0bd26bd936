/*
 * Ties the looping poses of an animal to the playback position of one audio source, not to frame
 * time. AnimationStart picks each layer's state by sound set and value slot, and Animate then
 * writes how far that state has got.
 */
#include "board_view/blocks/cell_anim_script.h"

#include <cmath>
#include <optional>

#include "board_view/blocks/block_motions.h"
#include "board_view/blocks/value_index.h"
#include "engine/audio/audio_source.h"
#include "engine/motion/animator.h"
#include "music/beat/sound_manager.h"
#include "state/hub/data_manager.h"

namespace wc {
namespace {

// The share of the music's loop that has passed.
std::optional<float> LoopShare() {
  if (!Data_Manager::Instance || !Hub().m_Sound_Manager) return std::nullopt;
  const AudioSource& clock = Hub().m_Sound_Manager->m_MuteSoundForTimer;
  if (!clock.clip()) return std::nullopt;
  return clock.Time() / clock.clip()->length();
}

}  // namespace

void Cell_Anim_Script::AnimationStart(int BlockNum, SOUND_SET soundSet) {
  const std::string state = SongStateName(soundSet == SOUND_SET::SET_B, ValueIndex(BlockNum));
  for (const SongLayer& layer : kSongLayers) {
    // A layer already in its state is left alone, so repeated calls do not restart it.
    if (!m_RootAnimator->IsIn(state, layer.index)) m_RootAnimator->Play(state, layer.index);
  }
}

void Cell_Anim_Script::Animate() {
  if (node().scale.x == 0) return;  // parked, or yet to appear
  const std::optional<float> share = LoopShare();
  if (!share) return;
  for (const SongLayer& layer : kSongLayers) {
    // A state half as long as kSongSeconds makes two rounds per loop: at share 0.75 that is 1.5
    // rounds, so 0.5 is written.
    const float rounds = kSongSeconds / m_RootAnimator->State(layer.index).length * *share;
    m_RootAnimator->SetFloat(layer.parameter, rounds - std::floor(rounds));
  }
}

}  // namespace wc
