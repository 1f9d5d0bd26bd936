/*
 * Holds the records in two file-wide queues, which the AddAction overloads fill through Enqueue
 * and the two Run methods empty into the caller's player. Playing a record may queue more or call
 * Reset, so each one is copied out of its queue before it is played.
 */
#include "board/rules/actions/action_set.h"

#include <algorithm>
#include <utility>

namespace wc {
namespace {

constexpr std::size_t kPoolSize = 256;

// First in, first out. The slots are reused once the queue has run empty, so steady play allocates nothing.
class RecordQueue {
 public:
  void Reset() {
    pool_.clear();
    pool_.reserve(kPoolSize);
    played_ = 0;
  }

  std::size_t Size() const { return pool_.size() - played_; }
  void Push(const ActionSet& record) { pool_.push_back(record); }
  bool Holds(ActionType type) const {
    // Starts after the played records, which stay in the pool until the queue has run empty.
    return std::ranges::find(pool_.begin() + played_, pool_.end(), type, &ActionSet::actionType) != pool_.end();
  }

  // By value: playing a record may queue others, or reset the queue.
  ActionSet Pop() {
    const ActionSet record = pool_[played_++];
    if (Size() == 0) Reset();
    return record;
  }

 private:
  std::vector<ActionSet> pool_;
  std::size_t played_ = 0;
};

RecordQueue actionDirectQueue;
RecordQueue actionQueue;

void Enqueue(const ActionSet& record, bool isDirect) {
  // Only counts up: playing a single record does not lower it.
  if (!isDirect) ++ActionSet::queueCount;
  (isDirect ? actionDirectQueue : actionQueue).Push(record);
}

}  // namespace

void MergeCompleteEvent::FireAndClear() {
  // The list is emptied before the calls, so a listener may add another or fire the event again
  // without disturbing the loop; one added now waits for the next firing.
  const auto listeners = std::exchange(listeners_, {});
  for (const auto& listener : listeners) listener();
}

void ActionSet::Reset() {
  actionDirectQueue.Reset();
  actionQueue.Reset();
  queueCount = 0;
  OnMergeComplete.Clear();
}

void ActionSet::AddAction(SFX sfx, bool isDirect) { AddAction(SFXPlayData{sfx, true}, isDirect); }

void ActionSet::AddAction(SFXPlayData sfxdata, bool isDirect) {
  Enqueue({.actionType = ActionType::SFX, .sfxData = sfxdata}, isDirect);
}

// The type of the third argument picks the overload: 0.f is a `floatValue`, while 0 is a
// `blockNum`.
void ActionSet::AddAction(ActionType type, int intVal, float floatVal, IntVector position, bool isDirect) {
  Enqueue({.actionType = type, .intValue = intVal, .floatValue = floatVal, .position = position}, isDirect);
}

void ActionSet::AddAction(ActionType type, int intVal, int blockNum, IntVector position, bool isDirect) {
  Enqueue({.actionType = type, .intValue = intVal, .blockNum = blockNum, .position = position}, isDirect);
}

void ActionSet::RunDirectAction(const Player& play) {
  // If 3 records wait and the first queues 2 more, 3 are played and 2 stay. The second test ends
  // the run when a record resets the queue.
  for (std::size_t left = actionDirectQueue.Size(); left > 0 && actionDirectQueue.Size() > 0; --left) {
    play(actionDirectQueue.Pop());
  }
}

void ActionSet::RunAllAction(const Player& play) {
  while (actionQueue.Size() > 0) play(actionQueue.Pop());
  queueCount = 0;
}

bool ActionSet::IsDeferred(ActionType type) { return actionQueue.Holds(type); }

}  // namespace wc
