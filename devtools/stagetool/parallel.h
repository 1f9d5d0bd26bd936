#pragma once

#include <cstddef>
#include <functional>

namespace wc {

struct Workers {
  int threads = 0;  // 0 for one on each core
  bool showProgress = false;
};

// Calls job(0) to job(count - 1), in no fixed order. A job must not throw.
void ParallelFor(std::size_t count, const Workers& workers, const std::function<void(std::size_t)>& job);

}  // namespace wc
