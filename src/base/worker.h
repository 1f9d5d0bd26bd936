#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace wc {

// Runs jobs one after another on a thread of its own. When it goes, the job in hand is finished and the rest dropped.
class Worker {
 public:
  Worker();

  void Post(std::function<void()> job);

 private:
  void Run(std::stop_token stop);

  std::mutex mutex_;
  std::condition_variable_any posted_;
  std::deque<std::function<void()>> jobs_;
  std::jthread thread_;
};

}  // namespace wc
