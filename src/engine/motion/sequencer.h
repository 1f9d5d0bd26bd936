#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/current.h"
#include "engine/motion/sequence.h"

namespace wc {

class Component;

// Runs the started sequences in the order they began. Game code reaches it through `Component`.
class Sequencer : public Current<Sequencer> {
 public:
  SequenceHandle Start(const Component& owner, Sequence sequence, std::string name, SequenceTag tag);
  void StopNamed(const Component& owner, std::string_view name);
  void StopAll(const Component& owner);
  void StopTagged(SequenceTag tag);

  void Run(Sequence::Phase phase);
  // Frees the ended ones. Never called while one of them is on the stack.
  void Sweep();
  bool IsIdle() const;

 private:
  std::vector<std::shared_ptr<StartedSequence>> started_;
};

}  // namespace wc
