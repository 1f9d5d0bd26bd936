/*
 * Starts and resumes sequence coroutines: `Advance` goes down the chain of awaited children to the
 * one that waits and resumes upward from there, and the whole chain shares one `stopped` flag.
 */
#include "engine/motion/sequence.h"

#include "engine/scene/clock.h"

namespace wc {
namespace {

bool IsOver(const Sequence::Wait& wait, Sequence::Phase phase) {
  return wait.phase == phase && Clock::Frame() >= wait.frame && Clock::HasReached(wait.time) &&
         (!wait.condition || (*wait.condition)());
}

}  // namespace

bool Sequence::await_suspend(Handle parent) {
  const bool* stopped = parent.promise().stopped;
  parent.promise().wait = {.child = handle_};
  Begin(stopped);
  // Gives false, so that the parent goes on at once, when the child ended without waiting, unless
  // that step stopped the sequence.
  return !handle_.done() || *stopped;
}

void Sequence::Begin(const bool* stopped) {
  handle_.promise().stopped = stopped;
  handle_.resume();
}

void Sequence::Advance(Handle handle, Phase phase) {
  const Wait& wait = handle.promise().wait;
  if (wait.child) Advance(wait.child, phase);
  const bool ready = wait.child ? wait.child.done() : IsOver(wait, phase);
  // A child that has just ended lets its parent go on in the same call.
  if (ready && !*handle.promise().stopped) handle.resume();
}

void Seconds::await_suspend(Sequence::Handle handle) const {
  handle.promise().wait = {.frame = Clock::Frame() + 1, .time = Clock::Now() + seconds_};
}

void Until::await_suspend(Sequence::Handle handle) const {
  handle.promise().wait = {.frame = Clock::Frame() + 1, .condition = &condition_};
}

}  // namespace wc
