#pragma once

#include <cstdint>
#include <thread>

#include "platform/audio_output.h"

namespace wc {

// The default sound device. Without one it warns once and keeps the feed's clock running in silence.
class SdlAudioOutput final : public AudioOutput {
 public:
  ~SdlAudioOutput() override { Stop(); }

  void Start(AudioFeed& feed) override;
  void Stop() override;

 private:
  bool isSdlStarted_ = false;
  std::uint32_t device_ = 0;
  std::jthread silentClock_;
};

}  // namespace wc
