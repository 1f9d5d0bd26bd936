#pragma once

namespace wc {

class Mixer;

// A repeating stretch of the mixer's own clock. At each of its boundaries, to the sample and whatever the frame rate,
// the sources that follow it stop, and those that are cued play from their start. A looping clip as long as the cycle
// goes on without a seam.
class AudioCycle {
 public:
  explicit AudioCycle(Mixer& mixer);
  AudioCycle(const AudioCycle&) = delete;
  AudioCycle& operator=(const AudioCycle&) = delete;
  ~AudioCycle();

  // Takes effect at the next boundary.
  void SetLength(float seconds);

  // Makes a boundary now, and goes on from there.
  void Restart() { StartOrStop(true); }

  // No more boundaries. Sources that are playing play on.
  void Stop() { StartOrStop(false); }

 private:
  friend class AudioSource;

  void StartOrStop(bool starts);

  Mixer& mixer_;
  int index_;
};

}  // namespace wc
