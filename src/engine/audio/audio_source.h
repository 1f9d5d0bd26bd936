#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer_snapshot.h"

namespace wc {

class AudioCycle;
class Mixer;
struct VoiceOrder;

// Plays one clip at a time, and any number of one-shots. Stopping, also by destruction, fades over a few milliseconds,
// and so does a change of volume. What it tells of its state includes the calls made so far in this frame.
class AudioSource {
 public:
  AudioSource(Mixer& mixer, AudioBus bus);
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;
  ~AudioSource();

  const ClipHandle& clip() const;
  void SetClip(ClipHandle clip);  // stops the source

  float volume() const;
  void SetVolume(float volume);  // 0 to 1
  void SetLoop(bool loops);

  void Play();  // from the start
  void Stop();
  bool IsPlaying() const;

  // Seconds into the clip; 0 while stopped.
  float Time() const;

  // Plays the clip to its end at the source's present volume, whatever becomes of the source.
  void PlayOneShot(ClipHandle clip);

  // From now on the source stops at each boundary of the cycle, and plays from there if it is cued.
  void Follow(const AudioCycle& cycle);
  void SetCued(bool isCued);

 private:
  VoiceOrder& order() const;

  Mixer& mixer_;
  int voice_;
};

}  // namespace wc
