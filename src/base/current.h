#pragma once

#include "base/log.h"

namespace wc {

// Base of a service of which the running application has exactly one, reached as `T::Get()`.
template <class T>
class Current {
 public:
  Current(const Current&) = delete;
  Current& operator=(const Current&) = delete;

  static T& Get() {
    if (!current_) Fatal("a service was used while no application is running");
    return *static_cast<T*>(current_);
  }

 protected:
  Current() {
    if (current_) Fatal("only one application can run at a time");
    current_ = this;
  }
  ~Current() { current_ = nullptr; }

 private:
  static inline Current* current_ = nullptr;
};

}  // namespace wc
