#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/scene/ref.h"

namespace wc {

// A notice with any number of listeners, each of which lasts as long as its owner.
template <class... Args>
class Signal {
 public:
  void Connect(Object& owner, std::function<void(Args...)> listener) {
    std::erase_if(slots_, [](const Slot& slot) { return !slot.owner; });
    slots_.push_back({owner, std::move(listener)});
  }

  void Disconnect(const Object& owner) {
    std::erase_if(slots_, [&](const Slot& slot) { return slot.owner.get() == &owner; });
  }

  // Calls, in the order they came, the listeners that were connected when it began.
  void Emit(Args... args) const {
    for (const Slot& slot : std::vector<Slot>(slots_)) {
      if (slot.owner) slot.listener(args...);
    }
  }

 private:
  struct Slot {
    Ref<Object> owner;
    std::function<void(Args...)> listener;
  };
  std::vector<Slot> slots_;
};

}  // namespace wc
