/*
 * Keeps the main thread's copy of all orders and posts it whole once per Update, while reports
 * come back the other way. Sources and cycles edit the orders in between, and Expected bridges the
 * delay by predicting the outcome of events not yet reported. The mixer owns the clips, as orders
 * carry bare pointers; a replaced clip waits in retired_ until a report proves that the audio
 * thread has moved on.
 */
#include "engine/audio/mixer.h"

#include <cmath>

#include "base/log.h"
#include "engine/audio/mixing_loop.h"

namespace wc {
namespace {

template <std::size_t kSize>
int ClaimFirstFree(std::bitset<kSize>& claimed, std::string_view complaint) {
  for (std::size_t i = 0; i < kSize; ++i) {
    if (claimed[i]) continue;
    claimed.set(i);
    return static_cast<int>(i);
  }
  Fatal(complaint);
}

}  // namespace

int SecondsToFrames(float seconds) { return static_cast<int>(std::lround(static_cast<double>(seconds) * kSampleRate)); }

Mixer::Mixer(AudioOutput& output) : output_(output), loop_(std::make_unique<MixingLoop>()) { output_.Start(*loop_); }

// The output was handed loop_, and the orders point into clips_, so it stops before either is
// destroyed.
Mixer::~Mixer() { output_.Stop(); }

void Mixer::Update() {
  if (const MixReport* report = loop_->TakeReport()) report_ = *report;
  for (int voice = kSourceVoices; voice < kVoices; ++voice) {
    // A one-shot started since the last report counts as playing in Expected, so it is not cleared
    // before it was heard.
    if (clips_[voice] && !Expected(voice).isPlaying) SetClip(voice, nullptr);
  }
  std::erase_if(retired_, [this](const RetiredClip& old) { return report_.edition >= old.unusedFromEdition; });
  // Raised after the last SetClip of the frame, so that these orders carry the very edition that
  // the clips just retired are waiting for.
  ++orders_.edition;
  loop_->Post(orders_);
}

void Mixer::TransitionTo(const MixerSnapshot& snapshot, float seconds) {
  orders_.transition = {orders_.transition.serial + 1, snapshot, SecondsToFrames(seconds)};
}

std::vector<std::string> Mixer::AudibleClips(AudioBus bus) const {
  std::vector<std::string> keys;
  for (int voice = 0; voice < kVoices; ++voice) {
    const VoiceOrder& order = orders_.voices[voice];
    if (order.bus == bus && order.volume > 0 && Expected(voice).isPlaying) keys.push_back(order.clip->key());
  }
  return keys;
}

int Mixer::ClaimVoice() { return ClaimFirstFree(claimedVoices_, "Too many audio sources."); }

int Mixer::ClaimCycle() { return ClaimFirstFree(claimedCycles_, "Too many audio cycles."); }

void Mixer::SetClip(int voice, ClipHandle clip) {
  StartOrStop(voice, false);
  // The next orders posted no longer name the old clip. If edition 7 was posted last, it is kept
  // until a report shows edition 8 or later.
  if (clips_[voice]) retired_.push_back({std::move(clips_[voice]), orders_.edition + 1});
  orders_.voices[voice].clip = clip.get();
  clips_[voice] = std::move(clip);
}

void Mixer::StartOrStop(int voice, bool starts) {
  // Calls between two updates merge into one event: a stop and a start take the serial from 5 to
  // 7, and the voice sees one start.
  ++orders_.voices[voice].serial;
  orders_.voices[voice].starts = starts;
}

void Mixer::PlayOneShot(ClipHandle clip, AudioBus bus, float volume) {
  if (!clip) return;
  // The next voice in turn that is free; when all are busy, the oldest sound gives way.
  for (int tried = 0; tried < kOneShotVoices && clips_[kSourceVoices + nextOneShot_]; ++tried) {
    nextOneShot_ = (nextOneShot_ + 1) % kOneShotVoices;
  }
  const int voice = kSourceVoices + nextOneShot_;
  nextOneShot_ = (nextOneShot_ + 1) % kOneShotVoices;
  SetClip(voice, std::move(clip));
  orders_.voices[voice].bus = bus;
  orders_.voices[voice].volume = volume;
  StartOrStop(voice, true);
}

VoiceReport Mixer::Expected(int voice) const {
  const VoiceOrder& order = orders_.voices[voice];
  if (order.cycle != kNoCycle) {
    const CycleOrder& cycle = orders_.cycles[order.cycle];
    // A cycle that starts crosses its first boundary as soon as its orders arrive, and there the
    // cue alone decides whether the voice plays.
    const bool isAboutToBegin = cycle.starts && cycle.serial != report_.cycleSerials[order.cycle];
    if (isAboutToBegin) return {.isPlaying = order.isCued && order.clip};
  }
  if (order.serial != report_.voices[voice].serial) return {.isPlaying = order.starts && order.clip};
  return report_.voices[voice];
}

}  // namespace wc
