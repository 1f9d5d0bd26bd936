#pragma once

#include <cstddef>
#include <memory>

#include "base/log.h"

namespace wc {

// Base of nodes and components. A destroyed object keeps its memory until the end of the frame, so the function that
// destroyed it, and those that called it, can run to their end.
class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { *life_ = Life::kFreed; }

  bool IsAlive() const { return *life_ == Life::kAlive; }

 protected:
  Object() = default;
  void MarkDestroyed() { *life_ = Life::kDestroyed; }

 private:
  template <class T>
  friend class Ref;
  enum class Life { kAlive, kDestroyed, kFreed };

  std::shared_ptr<Life> life_ = std::make_shared<Life>(Life::kAlive);
};

// A weak handle to a node or component: it reads as empty once the target is destroyed. `->` still works for the rest
// of that frame; after it, and on a handle that was never set, it ends the program.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T& target) : target_(&target), life_(static_cast<const Object&>(target).life_) {}
  Ref(T* target) {
    if (target) *this = *target;
  }

  T* get() const { return life_ && *life_ == Object::Life::kAlive ? target_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& other) const { return get() == other.get(); }

  T* operator->() const {
    if (!life_ || *life_ == Object::Life::kFreed) Fatal(__PRETTY_FUNCTION__);
    return target_;
  }
  T& operator*() const { return *operator->(); }

 private:
  T* target_ = nullptr;
  std::shared_ptr<const Object::Life> life_;
};

}  // namespace wc
