/*
 * Changes values over time by calling `apply` with an eased value as frames pass. `Tweener` owns
 * the states, while a `Tween` holds only a weak reference and does nothing once its state is gone.
 * A tween ends by its flag or with its owner, and `Tweener::Run` erases it after the others have
 * advanced.
 */
#include "engine/motion/tween.h"

#include <cmath>

#include "engine/scene/clock.h"
#include "engine/scene/node.h"

namespace wc {

struct TweenState {
  Ref<Node> owner;
  float from, to, seconds;
  std::function<void(float)> apply;
  double startTime = Clock::Now();
  std::int64_t madeInFrame = Clock::Frame();
  Ease ease = Ease::kLinear;
  std::function<void()> onComplete;
  bool ended = false;

  bool IsRunning() const { return !ended && owner; }

  void Complete() {
    if (!IsRunning()) return;
    ended = true;
    if (onComplete) onComplete();
  }

  void Advance() {
    if (!IsRunning() || Clock::Frame() == madeInFrame || !Clock::HasReached(startTime)) return;
    const bool isOver = Clock::HasReached(startTime + seconds);
    // With zero seconds the tween is over on its first advance, so this does not divide by zero.
    const float t = isOver ? 1 : static_cast<float>(Clock::Now() - startTime) / seconds;
    if (apply) apply(std::lerp(from, to, Eased(ease, t)));
    // `apply` may have cancelled the tween or destroyed the owner; `Complete` tests for that again
    // and then skips `onComplete`.
    if (isOver) Complete();
  }
};

const Tween& Tween::With(Ease ease) const {
  if (const auto state = state_.lock()) state->ease = ease;
  return *this;
}

const Tween& Tween::Then(std::function<void()> onComplete) const {
  if (const auto state = state_.lock()) state->onComplete = std::move(onComplete);
  return *this;
}

void Tween::Cancel() const {
  if (const auto state = state_.lock()) state->ended = true;
}

Tween TweenValue(Node& owner, float from, float to, float seconds, std::function<void(float)> apply) {
  auto state = std::make_shared<TweenState>(TweenState{owner, from, to, seconds, std::move(apply)});
  return Tween(Tweener::Get().tweens_.emplace_back(std::move(state)));
}

Tween TweenPosition(Node& node, Vec2 to, float seconds) {
  // The node is also the owner, so `Advance` does not call this once the captured reference has
  // died.
  return TweenValue(node, 0, 1, seconds,
                    [&node, from = node.position, to](float t) { node.position = Lerp(from, to, t); });
}

Tween TweenScale(Node& node, Vec2 to, float seconds) {
  return TweenValue(node, 0, 1, seconds, [&node, from = node.scale, to](float t) { node.scale = Lerp(from, to, t); });
}

Tween TweenAlpha(Node& node, float to, float seconds) {
  return TweenValue(node, node.alpha, to, seconds, [&node](float alpha) { node.alpha = alpha; });
}

Tween DelayedCall(Node& owner, float seconds, std::function<void()> call) {
  return TweenValue(owner, 0, 1, seconds, nullptr).Then(std::move(call));
}

void CancelTweens(const Node& owner) {
  // Only marked, since this may be called from inside `Run`, whose loop goes by index.
  for (const auto& tween : Tweener::Get().tweens_) tween->ended |= tween->owner.get() == &owner;
}

void CancelAllTweens() {
  for (const auto& tween : Tweener::Get().tweens_) tween->ended = true;
}

void Tweener::Run() {
  // Tweens made by a callback join the list beyond `count` and first advance in a later frame.
  for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) tweens_[i]->Advance();
  std::erase_if(tweens_, [](const auto& tween) { return !tween->IsRunning(); });
}

}  // namespace wc
