#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "base/current.h"
#include "engine/scene/ref.h"

namespace wc {

// Runs actions early in the next frame.
class Dispatcher : public Current<Dispatcher> {
 public:
  // The action is dropped when its owner is destroyed first.
  void Enqueue(Object& owner, std::function<void()> action) { queue_.push_back({owner, std::move(action)}); }

  bool IsEmpty() const { return queue_.empty(); }

  void Run() {
    for (const Entry& entry : std::exchange(queue_, {})) {
      if (entry.owner) entry.action();
    }
  }

 private:
  struct Entry {
    Ref<Object> owner;
    std::function<void()> action;
  };
  std::vector<Entry> queue_;
};

}  // namespace wc
