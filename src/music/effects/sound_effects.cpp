/*
 * Plays the hub's sound effects. A clip is loaded at its first use and kept, queued requests are
 * played in one pass, and combine effects that come close together are reduced to one.
 */
#include <bitset>

#include "engine/audio/audio_source.h"
#include "engine/device.h"
#include "state/hub/data_manager.h"

namespace wc {
namespace {

constexpr float kCombineSeconds = 0.05f;

bool HasClip(SFX sfx) { return sfx >= SFX{} && sfx < SFX::NONE; }

}  // namespace

void Data_Manager::Play_SFX(SFX sfx) {
  if (!isSFXOn || !HasClip(sfx)) return;
  const int id = static_cast<int>(sfx);
  std::optional<ClipHandle>& clip = sfxClips_[id];
  if (!clip) clip = AudioClip::Load(Device::Get().folders.bakedAssets, fmt::format("sfx/{}.wav", kSfxNames[id]));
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
  // The short delay lets the other role's effect arrive, so that the leader's can take precedence
  // whichever came first.
  Invoke("PlayCombineSFX", kCombineSeconds, [this] { PlayCombineSFX(); });
}

void Data_Manager::PlayCombineSFX() {
  // With neither set this passes NONE, which HasClip rejects.
  Play_SFX(leaderNum_ != SFX::NONE ? leaderNum_ : secondNum_);
  leaderNum_ = secondNum_ = SFX::NONE;
}

void Data_Manager::Play_SFX(SFXPlayData request) { sfxQueue_.push_back(request); }

void Data_Manager::PlayQueuedSFX() {
  std::bitset<kSfxClipCount> played;
  for (const SFXPlayData& request : sfxQueue_) {
    const int id = static_cast<int>(request.sfx);
    // The range is checked first, because a bad id must not index the bitset. A repeat is dropped
    // only if the request itself forbids duplicates.
    if (!HasClip(request.sfx) || (request.cannotDuplicate && played[id])) continue;
    played.set(id);
    Play_SFX(request.sfx);
  }
  // Happens with effects switched off too, so old requests do not sound later.
  sfxQueue_.clear();
}

}  // namespace wc
