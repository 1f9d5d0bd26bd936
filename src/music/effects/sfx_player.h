#pragma once

#include "board/rules/actions/sfx.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace wc {

// Queues its effect whenever its node is shown, except while the process's first main scene is still starting.
class SFXPlayer : public Component {
 public:
  explicit SFXPlayer(SFXPlayData data) : sfxData(data) {}

  SFXPlayData sfxData;

  void OnEnable() override;
};

// A target for the events of an animation.
class SFXPlayerAnimator : public Component {
 public:
  ClipHandle direct;

  void Play(SFX sfx);
  void PlayDirect();
};

}  // namespace wc
