/*
 * Hands out indexes from one atomic counter, so quick threads take more jobs and none runs twice.
 */
#include "stagetool/parallel.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace wc {

void ParallelFor(std::size_t count, const Workers& workers, const std::function<void(std::size_t)>& job) {
  std::atomic<std::size_t> next = 0;
  const auto work = [&](bool reports) {
    std::size_t shown = 0;
    for (std::size_t index = next++; index < count; index = next++) {
      const std::size_t percent = index * 100 / count;
      if (reports && percent != shown) fmt::print(stderr, "\r{:3}%", shown = percent);
      job(index);
    }
    if (shown > 0) fmt::print(stderr, "\r    \r");
  };

  const std::size_t wanted = workers.threads > 0 ? workers.threads : std::thread::hardware_concurrency();
  // Declared after the counter and the lambda, so the threads are joined before either goes away.
  std::vector<std::jthread> helpers;
  // Counts from 1 because the calling thread works too.
  for (std::size_t started = 1; started < std::min(wanted, count); ++started) helpers.emplace_back(work, false);
  work(workers.showProgress);
}

}  // namespace wc
