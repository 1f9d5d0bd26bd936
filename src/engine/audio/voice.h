#pragma once

#include <span>

#include "engine/audio/mix_orders.h"
#include "platform/audio_output.h"

namespace wc {

// How long a stop, or a change of volume over the whole range, takes: 4 ms.
inline constexpr int kFadeFrames = 176;

// One clip being played, as the audio thread sees it.
//
// A voice that stops adds its whole fade-out to `ahead`, the next kFadeFrames of its bus, there and then. So it can
// start again in the same instant, and its old clip is no longer needed.
class Voice {
 public:
  void Obey(const VoiceOrder& order, std::span<StereoFrame> ahead);
  void CrossBoundary(std::span<StereoFrame> ahead);

  void MixInto(std::span<StereoFrame> bus);
  void Skip(int frames);

  const VoiceOrder& order() const { return order_; }
  bool isPlaying() const { return isPlaying_; }
  VoiceReport Report() const { return {order_.serial, position_, isPlaying_}; }

 private:
  void Start();
  void FadeOut(std::span<StereoFrame> ahead);
  void Mix(std::span<StereoFrame> bus, float volume);
  void Advance(int frames);

  VoiceOrder order_;
  bool isPlaying_ = false;
  int position_ = 0;
  float gain_ = 0;
};

}  // namespace wc
