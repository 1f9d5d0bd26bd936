/*
 * Lends out copies of a template and takes them back. A copy moves from the waiting list to the
 * loans in Spawn, and Despawn returns it, at once or when Update finds its time reached.
 */
#include "engine/scene/pool.h"

#include <algorithm>

#include "engine/scene/clock.h"

namespace wc {

Pool::Pool(std::string copyName, Template build, int preload)
    : copyName_(std::move(copyName)), build_(std::move(build)), preload_(preload) {}

void Pool::Awake() {
  while (copiesMade_ < preload_) MakeCopy();
}

void Pool::MakeCopy() {
  ++copiesMade_;
  waiting_.emplace_back(node().Instantiate(copyName_, build_, false));
}

Node& Pool::Spawn(Vec2 position, Node& parent) {
  if (waiting_.empty()) MakeCopy();
  Node& copy = *waiting_.back();
  waiting_.pop_back();
  loans_.push_back({copy, std::nullopt});
  copy.position = position;
  copy.SetParent(parent);
  // Activated last, so that its components wake with position and parent already set.
  copy.SetActive(true);
  return copy;
}

void Pool::Despawn(Node& copy, float delay) {
  const auto loan = std::ranges::find(loans_, &copy, [](const Loan& each) { return each.copy.get(); });
  if (loan == loans_.end()) return;
  if (delay > 0) {
    loan->returnTime = Clock::Now() + delay;
    return;
  }
  // Ending the loan first makes a repeated Despawn from within OnDespawn find nothing and return.
  loans_.erase(loan);
  for (const auto& component : copy.components()) component->OnDespawn();
  copy.SetActive(false);
  copy.SetParent(node());
  waiting_.emplace_back(copy);
}

void Pool::DespawnAll() {
  // Walks a copy of the list, since Despawn erases from the original.
  for (const Loan& loan : std::vector(loans_)) {
    if (loan.copy) Despawn(*loan.copy);
  }
}

void Pool::Update() {
  const auto isDue = [](const Loan& loan) {
    return loan.copy && loan.returnTime && Clock::HasReached(*loan.returnTime);
  };
  std::erase_if(loans_, [](const Loan& loan) { return !loan.copy; });  // destroyed with the parent it was lent to
  // Searches from the start after each return, because the erasure invalidates the iterator.
  for (auto due = std::ranges::find_if(loans_, isDue); due != loans_.end(); due = std::ranges::find_if(loans_, isDue)) {
    Despawn(*due->copy);
  }
}

}  // namespace wc
