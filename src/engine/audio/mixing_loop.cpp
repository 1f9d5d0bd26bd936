/*
 * Runs on the audio thread: takes the newest orders, renders in blocks, then reports what became
 * of them. Each block ends at the next cycle boundary at the latest, so that voices switch on the
 * exact frame. Voices add into two buses, the music bus is filtered, and the limiter works on the
 * sum. The buses outlast a block because stopping voices write their fade-outs ahead into them.
 */
#include "engine/audio/mixing_loop.h"

#include <algorithm>

namespace wc {
namespace {

// Drops the frames that were played; fade-outs that reach further move to the front.
void Consume(std::span<StereoFrame> bus, int frames) {
  // With 100 of 176 frames played, 76 move up and the last 100 are zeroed. When `frames` is the
  // bus's size or more, shift_left returns the beginning and all is cleared.
  std::fill(std::shift_left(bus.begin(), bus.end(), frames), bus.end(), StereoFrame{});
}

}  // namespace

void MixingLoop::Render(std::span<StereoFrame> out) {
  ObeyNewOrders();
  while (!out.empty()) {
    // A block must fit into the buses, which hold kFadeFrames.
    const int frames = TakeFrames(std::min(static_cast<int>(out.size()), kFadeFrames));
    RenderBlock(out.first(frames));
    out = out.subspan(frames);
  }
  PostReport();
}

void MixingLoop::Skip(int frames) {
  ObeyNewOrders();
  while (frames > 0) {
    const int taken = TakeFrames(frames);
    for (Voice& voice : voices_) voice.Skip(taken);
    filter_.Skip(taken);
    Consume(music_, taken);
    Consume(effects_, taken);
    frames -= taken;
  }
  PostReport();
}

void MixingLoop::ObeyNewOrders() {
  const MixOrders* orders = orders_.Take();
  if (!orders) return;
  edition_ = orders->edition;
  // BusOf still reads the voice's old order here, so a fade-out lands on the bus where the sound
  // was playing, even if the new order names the other.
  for (int i = 0; i < kVoices; ++i) voices_[i].Obey(orders->voices[i], BusOf(voices_[i]));
  for (int i = 0; i < kCycles; ++i) {
    // Makes a boundary due at once, in the next TakeFrames.
    if (orders->cycles[i].serial != cycles_[i].order.serial) cycles_[i].framesLeft = 0;
    cycles_[i].order = orders->cycles[i];
  }
  if (orders->transition.serial != transitionSerial_) {
    transitionSerial_ = orders->transition.serial;
    filter_.GlideTo(orders->transition.target, orders->transition.frames);
  }
}

void MixingLoop::PostReport() {
  MixReport report{.edition = edition_};
  for (int i = 0; i < kVoices; ++i) report.voices[i] = voices_[i].Report();
  for (int i = 0; i < kCycles; ++i) report.cycleSerials[i] = cycles_[i].order.serial;
  reports_.Post(report);
}

int MixingLoop::TakeFrames(int wanted) {
  for (int i = 0; i < kCycles; ++i) {
    Cycle& cycle = cycles_[i];
    if (!cycle.order.starts) continue;
    if (cycle.framesLeft == 0) {
      cycle.framesLeft = cycle.order.frames;
      for (Voice& voice : voices_) {
        if (voice.order().cycle == i) voice.CrossBoundary(BusOf(voice));
      }
    }
    // With 176 wanted and cycles at 100 and 300 frames from their ends, 100 are taken. The cycles
    // move on in a second loop, once the shortest distance is known.
    wanted = std::min(wanted, cycle.framesLeft);
  }
  for (Cycle& cycle : cycles_) {
    if (cycle.order.starts) cycle.framesLeft -= wanted;
  }
  return wanted;
}

void MixingLoop::RenderBlock(std::span<StereoFrame> out) {
  for (Voice& voice : voices_) {
    if (voice.isPlaying()) voice.MixInto(std::span(BusOf(voice)).first(out.size()));
  }
  filter_.Process(std::span(music_).first(out.size()));
  for (std::size_t i = 0; i < out.size(); ++i) {
    out[i] = {music_[i].left + effects_[i].left, music_[i].right + effects_[i].right};
  }
  limiter_.Process(out);
  Consume(music_, static_cast<int>(out.size()));
  Consume(effects_, static_cast<int>(out.size()));
}

}  // namespace wc
