#pragma once

#include <span>

namespace wc {

inline constexpr int kSampleRate = 44100;

// One instant of sound; full scale is -1 to 1.
struct StereoFrame {
  float left = 0;
  float right = 0;
};

// Where an output takes its sound from. Called from one thread at a time, which may be the device's.
class AudioFeed {
 public:
  virtual ~AudioFeed() = default;

  virtual void Render(std::span<StereoFrame> out) = 0;

  // Lets the time pass as Render would, for an output that nobody hears.
  virtual void Skip(int frames) = 0;
};

// Takes kSampleRate frames a second from its feed, whether or not there is a loudspeaker.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  virtual void Start(AudioFeed& feed) = 0;

  // The feed is not called again once this has returned.
  virtual void Stop() = 0;
};

}  // namespace wc
