/*
 * Plays one clip into a bus and moves its gain by small steps, so that starts of loops, stops and
 * changes of volume make no click. Events from orders and cycle boundaries both fade out the old
 * sound first, then may start anew. MixInto and Skip advance the position alike, with or without
 * sound.
 */
#include "engine/audio/voice.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"

namespace wc {

void Voice::Obey(const VoiceOrder& order, std::span<StereoFrame> ahead) {
  const bool isEvent = order.serial != order_.serial;
  // Must come before the new order is stored, since the fade-out still reads the old clip.
  if (isEvent) FadeOut(ahead);
  order_ = order;
  if (isEvent && order.starts) Start();
}

void Voice::CrossBoundary(std::span<StereoFrame> ahead) {
  // A loop that ends right on the boundary is already back at its start, so a cued one runs on
  // without a fade.
  const bool hasJustWrapped = isPlaying_ && position_ == 0;
  if (hasJustWrapped && order_.isCued) return;
  FadeOut(ahead);
  if (order_.isCued) Start();
}

void Voice::MixInto(std::span<StereoFrame> bus) {
  if (gain_ == 0 && order_.volume == 0) return Skip(static_cast<int>(bus.size()));
  Mix(bus, order_.volume);
}

void Voice::Skip(int frames) {
  if (!isPlaying_) return;
  gain_ = order_.volume;
  Advance(frames);
}

void Voice::Start() {
  isPlaying_ = order_.clip != nullptr;
  // A loop begins with the tail of its own end, not with silence.
  gain_ = order_.loops ? 0 : order_.volume;
}

void Voice::FadeOut(std::span<StereoFrame> ahead) {
  if (gain_ > 0) Mix(ahead, 0);
  // Mix has moved the position on and may have wrapped a loop, so both are reset.
  isPlaying_ = false;
  position_ = 0;
}

void Voice::Mix(std::span<StereoFrame> bus, float volume) {
  constexpr float kStep = 1.0f / kFadeFrames;
  while (isPlaying_ && !bus.empty()) {
    const AudioClip& clip = *order_.clip;
    const int frames = std::min(static_cast<int>(bus.size()), clip.frames() - position_);
    float gain = gain_;
    for (int i = 0; i < frames; ++i) {
      // A step is 1/176, so going from 0.5 to 1 takes 88 frames; the clamp lands exactly on the
      // volume.
      if (gain != volume) gain = std::clamp(volume, gain - kStep, gain + kStep);
      const StereoFrame frame = clip.At(position_ + i);
      bus[i].left += frame.left * gain;
      bus[i].right += frame.right * gain;
    }
    gain_ = gain;
    bus = bus.subspan(frames);
    Advance(frames);
  }
}

void Voice::Advance(int frames) {
  position_ += frames;
  if (position_ < order_.clip->frames()) return;
  isPlaying_ = order_.loops;
  // Skip can pass the end by far: in a loop of 1000 frames, 250 frames on from 900 lead to 150.
  position_ = order_.loops ? position_ % order_.clip->frames() : 0;
}

}  // namespace wc
