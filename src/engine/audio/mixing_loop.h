#pragma once

#include <array>

#include "engine/audio/limiter.h"
#include "engine/audio/mailbox.h"
#include "engine/audio/mix_orders.h"
#include "engine/audio/snapshot_filter.h"
#include "engine/audio/voice.h"

namespace wc {

// The audio thread's half of the mixer: turns orders into samples, advancing all voices together.
// It never allocates, frees or waits.
class MixingLoop final : public AudioFeed {
 public:
  // The main thread's ends of the two mailboxes.
  void Post(const MixOrders& orders) { orders_.Post(orders); }
  const MixReport* TakeReport() { return reports_.Take(); }

  void Render(std::span<StereoFrame> out) override;
  void Skip(int frames) override;

 private:
  struct Cycle {
    CycleOrder order;
    int framesLeft = 0;
  };
  using Bus = std::array<StereoFrame, kFadeFrames>;

  void ObeyNewOrders();
  void PostReport();

  // Crosses the boundaries that are due, and moves the cycles on by at most `wanted` frames, up to the next one.
  int TakeFrames(int wanted);
  void RenderBlock(std::span<StereoFrame> out);
  Bus& BusOf(const Voice& voice) { return voice.order().bus == AudioBus::kMusic ? music_ : effects_; }

  Mailbox<MixOrders> orders_;
  Mailbox<MixReport> reports_;
  std::uint64_t edition_ = 0;
  std::uint32_t transitionSerial_ = 0;

  std::array<Voice, kVoices> voices_;
  std::array<Cycle, kCycles> cycles_;
  Bus music_;
  Bus effects_;
  SnapshotFilter filter_;
  Limiter limiter_;
};

}  // namespace wc
