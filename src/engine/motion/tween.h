#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/current.h"
#include "base/geometry.h"
#include "engine/motion/ease.h"

namespace wc {

class Node;
struct TweenState;

// A handle to a value that changes over time. A tween is bound to a node and dies with it; hiding does not stop it.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

  const Tween& With(Ease ease) const;  // linear unless set
  const Tween& Then(std::function<void()> onComplete) const;
  void Cancel() const;

 private:
  std::weak_ptr<TweenState> state_;
};

Tween TweenValue(Node& owner, float from, float to, float seconds, std::function<void(float)> apply);
// These three start from what the node has now.
Tween TweenPosition(Node& node, Vec2 to, float seconds);
Tween TweenScale(Node& node, Vec2 to, float seconds);
Tween TweenAlpha(Node& node, float to, float seconds);
Tween DelayedCall(Node& owner, float seconds, std::function<void()> call);

void CancelTweens(const Node& owner);
void CancelAllTweens();

// Advances the tweens in the order they were made, each from the frame after the one that made it.
class Tweener : public Current<Tweener> {
 public:
  void Run();
  bool IsIdle() const { return tweens_.empty(); }

 private:
  friend Tween TweenValue(Node&, float, float, float, std::function<void(float)>);
  friend void CancelTweens(const Node&);
  friend void CancelAllTweens();

  std::vector<std::shared_ptr<TweenState>> tweens_;
};

}  // namespace wc
