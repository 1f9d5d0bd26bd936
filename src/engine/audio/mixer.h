#pragma once

#include <array>
#include <bitset>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/mix_orders.h"

namespace wc {

class MixingLoop;

// Mixes every AudioSource into an output that never clips. It outlives its sources and cycles, and the output outlives
// it. Everything here is for the main thread, and none of it waits for the audio thread.
class Mixer {
 public:
  explicit Mixer(AudioOutput& output);
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;
  ~Mixer();

  // Once a frame, after the game's own work. All that was asked for since the last call happens at the same sample.
  void Update();

  void TransitionTo(const MixerSnapshot& snapshot, float seconds);
  const MixerSnapshot& snapshot() const { return orders_.transition.target; }

  // The key of every clip that plays above volume 0 on the bus, once for each time that it plays.
  std::vector<std::string> AudibleClips(AudioBus bus) const;

 private:
  friend class AudioCycle;
  friend class AudioSource;

  struct RetiredClip {
    ClipHandle clip;
    std::uint64_t unusedFromEdition;
  };

  int ClaimVoice();
  int ClaimCycle();
  void SetClip(int voice, ClipHandle clip);
  void StartOrStop(int voice, bool starts);
  void PlayOneShot(ClipHandle clip, AudioBus bus, float volume);

  // The last report, corrected by the orders that the audio thread has yet to see.
  VoiceReport Expected(int voice) const;

  AudioOutput& output_;
  std::unique_ptr<MixingLoop> loop_;
  MixOrders orders_;
  MixReport report_;

  std::array<ClipHandle, kVoices> clips_;
  std::vector<RetiredClip> retired_;
  std::bitset<kSourceVoices> claimedVoices_;
  std::bitset<kCycles> claimedCycles_;
  int nextOneShot_ = 0;
};

// The nearest whole number of frames.
int SecondsToFrames(float seconds);

}  // namespace wc
