#pragma once

#include <memory>

namespace wc {

template <auto Release>
struct ReleaseWith {
  void operator()(auto* object) const { Release(object); }
};

// Owns an object of a C library, given the function that releases it.
template <class T, auto Release>
using Owned = std::unique_ptr<T, ReleaseWith<Release>>;

}  // namespace wc
