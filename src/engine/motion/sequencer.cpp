/*
 * Keeps the started sequences and resumes them in turn. Stopping only sets `ended`, which the
 * coroutines read through the pointer given to `Begin`. The memory goes later, in `Sweep`, as a
 * sequence may be stopped from inside itself.
 */
#include "engine/motion/sequencer.h"

#include <algorithm>

#include "engine/scene/component.h"

namespace wc {

struct StartedSequence {
  Sequence sequence;
  const Component* owner;
  std::string name;
  SequenceTag tag;
  bool ended = false;
};

bool SequenceHandle::IsRunning() const {
  const auto started = started_.lock();
  return started && !started->ended;
}

void StopTagged(SequenceTag tag) { Sequencer::Get().StopTagged(tag); }

SequenceHandle Sequencer::Start(const Component& owner, Sequence sequence, std::string name, SequenceTag tag) {
  // The sequence is dropped without having run.
  if (!owner.IsRunning()) return {};
  const auto started =
      std::make_shared<StartedSequence>(StartedSequence{std::move(sequence), &owner, std::move(name), tag});
  // Listed before its first step, so that this step can already stop it.
  started_.push_back(started);
  started->sequence.Begin(&started->ended);
  if (started->sequence.handle_.done()) started->ended = true;
  return SequenceHandle(started);
}

void Sequencer::StopNamed(const Component& owner, std::string_view name) {
  for (const auto& each : started_) each->ended |= each->owner == &owner && each->name == name;
}

void Sequencer::StopAll(const Component& owner) {
  for (const auto& each : started_) each->ended |= each->owner == &owner;
}

void Sequencer::StopTagged(SequenceTag tag) {
  for (const auto& each : started_) each->ended |= each->tag == tag;
}

void Sequencer::Run(Sequence::Phase phase) {
  // The count is fixed first: what is started during the pass has had its first step and waits for
  // the next pass. Indices stay good when `started_` grows.
  for (std::size_t i = 0, count = started_.size(); i < count; ++i) {
    StartedSequence& each = *started_[i];
    if (each.ended) continue;
    Sequence::Advance(each.sequence.handle_, phase);
    if (each.sequence.handle_.done()) each.ended = true;
  }
}

bool Sequencer::IsIdle() const {
  return std::ranges::all_of(started_, [](const auto& each) { return each->ended; });
}

void Sequencer::Sweep() {
  std::erase_if(started_, [](const auto& each) { return each->ended; });
}

}  // namespace wc
