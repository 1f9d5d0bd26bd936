#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/motion/animation.h"
#include "engine/scene/component.h"

namespace wc {

// A state machine that poses its node and those below. It keeps a reference to its data, which is usually a static
// constant: `const AnimationLayer kPop{.states = {...}};`.
class Animator : public Component {
 public:
  explicit Animator(const AnimationLayer& layer) : Animator(std::span(&layer, 1)) {}
  explicit Animator(std::span<const AnimationLayer> layers);
  explicit Animator(AnimationLayer&&) = delete;

  // Acts at this frame's animation step, after the sequences: the state read before that is still the old one.
  // Triggers act in the order they were set, and one that leads nowhere is dropped. The new state starts from the
  // nodes' own places.
  void SetTrigger(std::string_view trigger);
  void ResetTrigger(std::string_view trigger);
  // Enters a state at once.
  void Play(std::string_view state, int layer = 0);
  void SetFloat(std::string_view parameter, float value);
  // Runs `handler` whenever a clip passes an event of that name.
  void On(std::string event, std::function<void()> handler);

  const AnimationState& State(int layer = 0) const { return *layers_[layer].state; }
  bool IsIn(std::string_view state, int layer = 0) const { return State(layer).name == state; }

  void OnEnable() override;
  void Animate() override;
  void OnDisable() override;

 private:
  struct Posed {
    Ref<Node> node;
    Property property;
  };
  struct Layer {
    const AnimationLayer* data;
    const AnimationState* state;
    float time = 0;
    bool isFresh = true;         // nothing of the state has played yet
    std::vector<Posed> posed;    // since the last triggered entry
    std::size_t firstTrack = 0;  // where the state's own tracks begin in `posed`
  };

  const AnimationState* Destination(const Layer& layer, std::string_view trigger) const;
  void Restart(Layer& layer, const AnimationState& state);
  void Enter(Layer& layer, const AnimationState& state);
  void Advance(Layer& layer);
  void Apply(const Layer& layer) const;
  void RaiseEvents(const AnimationState& state, float from, float to);

  std::vector<Layer> layers_;
  std::vector<std::string> triggers_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, std::function<void()>, std::less<>> handlers_;
};

}  // namespace wc
