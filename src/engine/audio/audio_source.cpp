/*
 * Turns calls on a source into changes to its voice's order in the mixer, which the audio thread
 * can see after the next Mixer::Update. Play, Stop and SetClip raise the order's serial; the other
 * setters just rewrite settings. Questions about playing go through Mixer::Expected, so they count
 * calls that are still waiting.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_cycle.h"
#include "engine/audio/mixer.h"

namespace wc {

AudioSource::AudioSource(Mixer& mixer, AudioBus bus) : mixer_(mixer), voice_(mixer.ClaimVoice()) {
  // The voice may have served an earlier source, so all but the serial goes back to defaults. A
  // serial that restarted at 0 could match one already obeyed, and a start would pass unnoticed.
  order() = {.serial = order().serial, .bus = bus};
}

AudioSource::~AudioSource() {
  // Retires the clip while the voice is still claimed, so the next source to claim it finds it
  // stopped and empty.
  SetClip(nullptr);
  mixer_.claimedVoices_.reset(voice_);
}

const ClipHandle& AudioSource::clip() const { return mixer_.clips_[voice_]; }

void AudioSource::SetClip(ClipHandle clip) { mixer_.SetClip(voice_, std::move(clip)); }

float AudioSource::volume() const { return order().volume; }

void AudioSource::SetVolume(float volume) { order().volume = std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::SetLoop(bool loops) { order().loops = loops; }

void AudioSource::Play() { mixer_.StartOrStop(voice_, true); }

void AudioSource::Stop() { mixer_.StartOrStop(voice_, false); }

bool AudioSource::IsPlaying() const { return mixer_.Expected(voice_).isPlaying; }

float AudioSource::Time() const { return static_cast<float>(mixer_.Expected(voice_).position) / kSampleRate; }

void AudioSource::PlayOneShot(ClipHandle clip) { mixer_.PlayOneShot(std::move(clip), order().bus, volume()); }

void AudioSource::Follow(const AudioCycle& cycle) { order().cycle = cycle.index_; }

void AudioSource::SetCued(bool isCued) { order().isCued = isCued; }

VoiceOrder& AudioSource::order() const { return mixer_.orders_.voices[voice_]; }

}  // namespace wc
