/*
 * Wakes a component once, calls `OnEnable` or `OnDisable` when its running state changes, and
 * hands its sequences to the `Sequencer`.
 */
#include "engine/scene/component.h"

#include "engine/motion/sequencer.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace wc {
namespace {

Sequence CallAfter(float seconds, std::function<void()> call) {
  co_await Seconds(seconds);
  call();
}

}  // namespace

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  SyncRunning();
}

SequenceHandle Component::StartSequence(Sequence sequence, std::string name) {
  hasSequences_ = true;
  return Sequencer::Get().Start(*this, std::move(sequence), std::move(name), nullptr);
}

SequenceHandle Component::StartTagged(Sequence sequence, SequenceTag tag) {
  hasSequences_ = true;
  return Sequencer::Get().Start(*this, std::move(sequence), {}, tag);
}

void Component::StopSequence(std::string_view name) { Sequencer::Get().StopNamed(*this, name); }

void Component::StopAllSequences() {
  // The flag spares a search through the sequences for a component that has started none since the
  // last time.
  if (std::exchange(hasSequences_, false)) Sequencer::Get().StopAll(*this);
}

void Component::Invoke(std::string name, float seconds, std::function<void()> call) {
  StartSequence(CallAfter(seconds, std::move(call)), std::move(name));
}

void Component::Wake() {
  if (awake_ || !IsAlive()) return;
  // Set before `Awake`, which may lead back here.
  awake_ = true;
  World::Get().Enlist(*this);
  Awake();
}

void Component::SyncRunning() {
  const bool shouldRun = awake_ && enabled_ && node_->IsShown();
  if (shouldRun == running_) return;
  // Set before the calls, so that an `OnEnable` that hides the node leads to an `OnDisable`. It
  // also keeps `OnDisable` from starting new sequences.
  running_ = shouldRun;
  if (running_) {
    if (!started_) World::Get().ScheduleStart(*this);
    OnEnable();
  } else {
    StopAllSequences();
    OnDisable();
  }
}

}  // namespace wc
