#include <bitset>

#include "engine/audio/audio_source.h"
#include "engine/device.h"
#include "state/hub/data_manager.h"

namespace wc {
namespace {

constexpr float kCombineSeconds = 0.05f;

// By id.
constexpr const char* kClipNames[]{
    "LEADER_2",
    "LEADER_4",
    "LEADER_8",
    "LEADER_16",
    "LEADER_32",
    "LEADER_64",
    "LEADER_128",
    "LEADER_256",
    "LEADER_512",
    "LEADER_1024",
    "LEADER_2048",
    "LEADER_4096",
    "NOTMOVE_2",
    "NOTMOVE_4",
    "NOTMOVE_8",
    "NOTMOVE_16",
    "NOTMOVE_32",
    "NOTMOVE_64",
    "NOTMOVE_128",
    "NOTMOVE_256",
    "NOTMOVE_512",
    "NOTMOVE_1024",
    "NOTMOVE_2048",
    "NOTMOVE_4096",
    "MOVE_SOUND",
    "BUTTON_SOUND",
    "BUY_SOUND",
    "COIN_SOUND",
    "GIFT_SOUND",
    "RESULT_SOUND",
    "REAL_MOVE_SOUND",
    "REWARDCLICK",
    "BOMB",
    "TIMEBOMB",
    "HIGHNUMBER",
    "MISSION_COMPLETE",
    "MERGE",
    "REMOVE_TIMEBOMB_FLAG",
    "GET_STAR",
    "MISSION_FLY",
    "REMOVE_LEAF",
    "REMOVE_TILE",
    "TICK_TIMEBOMB",
    "GAMEOVER",
    "BONUSTIME",
    "STACK_STAR",
    "ADD_SCORE_BONUS",
    "RANDOMBOX_OPEN",
};
static_assert(std::size(kClipNames) == kSfxClipCount);

bool HasClip(SFX sfx) { return sfx >= SFX{} && sfx < SFX::NONE; }

}  // namespace

void Data_Manager::Play_SFX(SFX sfx) {
  if (!isSFXOn || !HasClip(sfx)) return;
  const int id = static_cast<int>(sfx);
  std::optional<ClipHandle>& clip = sfxClips_[id];
  if (!clip) clip = AudioClip::Load(Device::Get().folders.bakedAssets, fmt::format("sfx/{}.wav", kClipNames[id]));
  Play_SFX(*clip);
}

void Data_Manager::Play_SFX(const ClipHandle& clip) {
  if (isSFXOn) Audio->PlayOneShot(clip);
}

void Data_Manager::Play_SFX(SFX sfx, std::array<bool, 3> roles) {
  if (!isSFXOn) return;
  Audio->SetVolume(1);
  if (roles[0]) leaderNum_ = sfx;
  if (roles[2]) secondNum_ = sfx;
  Invoke("PlayCombineSFX", kCombineSeconds, [this] { PlayCombineSFX(); });
}

void Data_Manager::PlayCombineSFX() {
  Play_SFX(leaderNum_ != SFX::NONE ? leaderNum_ : secondNum_);
  leaderNum_ = secondNum_ = SFX::NONE;
}

void Data_Manager::Play_SFX(SFXPlayData request) { sfxQueue_.push_back(request); }

void Data_Manager::PlayQueuedSFX() {
  std::bitset<kSfxClipCount> played;
  for (const SFXPlayData& request : sfxQueue_) {
    const int id = static_cast<int>(request.sfx);
    if (!HasClip(request.sfx) || (request.cannotDuplicate && played[id])) continue;
    played.set(id);
    Play_SFX(request.sfx);
  }
  sfxQueue_.clear();
}

}  // namespace wc
