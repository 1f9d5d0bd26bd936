#pragma once

#include <vector>

#include "platform/audio_output.h"

namespace wc {

// An output whose time passes only when it is told to. It mixes nothing unless it is recording.
class VirtualAudioOutput final : public AudioOutput {
 public:
  void Start(AudioFeed& feed) override { feed_ = &feed; }
  void Stop() override { feed_ = nullptr; }

  // Fractions of a frame are carried over, so the clock does not drift.
  void Advance(float seconds);

  void StartRecording();
  std::vector<StereoFrame> StopRecording();

 private:
  AudioFeed* feed_ = nullptr;
  double framesOwed_ = 0;
  bool isRecording_ = false;
  std::vector<StereoFrame> recording_;
};

}  // namespace wc
