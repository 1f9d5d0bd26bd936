/*
 * Runs posted jobs in order on one thread, which sleeps while the queue is empty.
 */
#include "base/worker.h"

namespace wc {

// The thread is the last member, so the queue and its lock exist before it starts and outlive it.
Worker::Worker() : thread_([this](std::stop_token stop) { Run(stop); }) {}

void Worker::Post(std::function<void()> job) {
  const std::lock_guard lock(mutex_);
  jobs_.push_back(std::move(job));
  posted_.notify_one();
}

void Worker::Run(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  while (posted_.wait(lock, stop, [this] { return !jobs_.empty(); }) && !stop.stop_requested()) {
    const std::function<void()> job = std::move(jobs_.front());
    jobs_.pop_front();
    // Unlocked during the job, so that others can post meanwhile, and so can the job itself.
    lock.unlock();
    job();
    lock.lock();
  }
}

}  // namespace wc
