/*
 * Turns elapsed seconds into whole frames that the feed either skips or, while recording, renders
 * at the end of the buffer.
 */
#include "support/audio/virtual_audio_output.h"

#include <cmath>
#include <utility>

namespace wc {

void VirtualAudioOutput::Advance(float seconds) {
  framesOwed_ += static_cast<double>(seconds) * kSampleRate;
  // Rounding may run ahead: 0.6 frames owed gives 1 and leaves -0.4, which the next call makes up.
  const int frames = static_cast<int>(std::lround(framesOwed_));
  if (frames <= 0) return;
  framesOwed_ -= frames;
  if (!feed_) return;
  if (!isRecording_) return feed_->Skip(frames);
  recording_.resize(recording_.size() + frames);
  feed_->Render(std::span(recording_).last(frames));
}

void VirtualAudioOutput::StartRecording() {
  recording_.clear();
  isRecording_ = true;
}

std::vector<StereoFrame> VirtualAudioOutput::StopRecording() {
  isRecording_ = false;
  return std::exchange(recording_, {});
}

}  // namespace wc
