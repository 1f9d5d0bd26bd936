/*
 * Plays the states of each layer and writes their track values into the poses of nodes. `Animate`
 * first lets the triggers restart layers, then advances each layer, which poses nodes, follows
 * `next` and raises events. `Restart` resets what the layer has posed before it enters a state;
 * `Enter` alone keeps it, so a following state takes over the pose it finds. In `posed`, the
 * entries from `firstTrack` on match the tracks of the state entered last, one for one.
 */
#include "engine/motion/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/clock.h"
#include "engine/scene/node.h"

namespace wc {
namespace {

void Set(Pose& pose, Property property, float value) {
  switch (property) {
    case Property::kX:
      pose.offset.x = value;
      break;
    case Property::kY:
      pose.offset.y = value;
      break;
    case Property::kScale:
      pose.scale = {value, value};
      break;
    case Property::kScaleX:
      pose.scale.x = value;
      break;
    case Property::kScaleY:
      pose.scale.y = value;
      break;
    case Property::kRotation:
      pose.rotation = value;
      break;
    case Property::kAlpha:
      pose.alpha = value;
      break;
  }
}

float RestValue(Property property) {
  return property == Property::kX || property == Property::kY || property == Property::kRotation ? 0 : 1;
}

const AnimationState* FindState(const AnimationLayer& layer, std::string_view name) {
  const auto found = std::ranges::find(layer.states, name, &AnimationState::name);
  return found == layer.states.end() ? nullptr : &*found;
}

const AnimationState& RequireState(const AnimationLayer& layer, std::string_view name) {
  const AnimationState* state = FindState(layer, name);
  if (!state) Fatal("an animator has no state " + std::string(name));
  return *state;
}

}  // namespace

Animator::Animator(std::span<const AnimationLayer> layers) {
  // Keeps the address of data it does not own; each layer must have at least one state.
  for (const AnimationLayer& layer : layers) layers_.push_back({&layer, &layer.states.front()});
}

void Animator::SetTrigger(std::string_view trigger) {
  // Set twice, a trigger is still held once, in its later place.
  ResetTrigger(trigger);
  triggers_.emplace_back(trigger);
}

void Animator::ResetTrigger(std::string_view trigger) { std::erase(triggers_, trigger); }

void Animator::Play(std::string_view state, int layer) {
  Restart(layers_[layer], RequireState(*layers_[layer].data, state));
}

void Animator::SetFloat(std::string_view parameter, float value) {
  const auto found = floats_.find(parameter);
  if (found == floats_.end()) {
    floats_.emplace(parameter, value);
  } else {
    found->second = value;
  }
}

void Animator::On(std::string event, std::function<void()> handler) {
  handlers_[std::move(event)] = std::move(handler);
}

void Animator::OnEnable() {
  for (Layer& layer : layers_) Restart(layer, layer.data->states.front());
}

// Hidden, it reads as it will be when shown, whichever component asks first.
void Animator::OnDisable() {
  triggers_.clear();
  for (Layer& layer : layers_) layer.state = &layer.data->states.front();
}

void Animator::Animate() {
  for (const std::string& trigger : triggers_) {
    for (Layer& layer : layers_) {
      if (const AnimationState* state = Destination(layer, trigger)) Restart(layer, *state);
    }
  }
  // Cleared only now because `Destination` looks here for the other trigger of a pair, yet before
  // the events, so a trigger set by a handler waits for the next frame.
  triggers_.clear();
  for (Layer& layer : layers_) {
    if (IsRunning()) Advance(layer);  // an event may have hidden it
  }
}

// The first fitting transition in the list wins. A trigger that is named but fits none does
// nothing, even if a state bears its name.
const AnimationState* Animator::Destination(const Layer& layer, std::string_view trigger) const {
  bool isNamed = false;
  for (const Transition& way : layer.data->transitions) {
    if (way.trigger != trigger) continue;
    isNamed = true;
    if (!way.from.empty() && way.from != layer.state->name) continue;
    if (way.otherTrigger.empty() || std::ranges::count(triggers_, way.otherTrigger)) {
      return &RequireState(*layer.data, way.to);
    }
  }
  return isNamed ? nullptr : FindState(*layer.data, trigger);
}

void Animator::Restart(Layer& layer, const AnimationState& state) {
  for (const Posed& posed : layer.posed) {
    if (posed.node) Set(posed.node->pose, posed.property, RestValue(posed.property));
  }
  layer.posed.clear();
  Enter(layer, state);
}

void Animator::Enter(Layer& layer, const AnimationState& state) {
  layer.state = &state;
  layer.time = 0;
  layer.isFresh = true;
  for (const Track& track : state.tracks) {
    const Node* target = layer.posed.empty() ? nullptr : node().Find(track.path);
    std::erase_if(layer.posed,
                  [&](const Posed& old) { return old.node.get() == target && old.property == track.property; });
  }
  // When a state posing x and alpha is followed by one posing alpha, the old alpha entry is
  // erased, x stays at index 0 and `firstTrack` is 1. A later `Restart` can thus still reset x.
  layer.firstTrack = layer.posed.size();
  // A missing node gets an entry too, or the indices in `Apply` would shift.
  for (const Track& track : state.tracks) layer.posed.push_back({node().Find(track.path), track.property});
  Apply(layer);
}

void Animator::Advance(Layer& layer) {
  const AnimationState& state = *layer.state;
  const bool wasFresh = std::exchange(layer.isFresh, false);
  if (!state.timeParameter.empty()) return Apply(layer);
  // A fresh state passes even with length 0, so its events and its `next` still get their turn.
  if (!wasFresh && !state.loop && layer.time >= state.length) return;

  // Events at `from` itself are left out, so -1 lets in those at 0.
  const float from = wasFresh ? -1 : layer.time;
  const float to = layer.time + Clock::Delta();
  // In a loop of length 1, a step of 0.25 from 0.9 makes `to` 1.15 and wraps the time to 0.15;
  // events are then raised in two parts, after 0.9 and again from 0 to 0.15.
  layer.time = state.loop && state.length > 0 ? std::fmod(to, state.length) : std::min(to, state.length);
  Apply(layer);
  // Entered before the events are raised, so a handler that calls `Play` has the last word. The
  // next state starts at 0, without the time left over.
  if (to >= state.length && !state.next.empty()) Enter(layer, RequireState(*layer.data, state.next));
  RaiseEvents(state, from, to);
  if (state.loop && to >= state.length) RaiseEvents(state, -1, to - state.length);
}

void Animator::Apply(const Layer& layer) const {
  const AnimationState& state = *layer.state;
  float time = layer.time;
  if (!state.timeParameter.empty()) {
    const auto parameter = floats_.find(state.timeParameter);
    time = parameter == floats_.end() ? 0 : parameter->second * state.length;
  }
  for (std::size_t i = 0; i < state.tracks.size(); ++i) {
    if (Node* target = layer.posed[layer.firstTrack + i].node.get()) {
      Set(target->pose, state.tracks[i].property, state.tracks[i].ValueAt(time));
    }
  }
}

void Animator::RaiseEvents(const AnimationState& state, float from, float to) {
  for (const AnimationEvent& event : state.events) {
    // A handler may destroy the animator, hence the test before each event.
    if (event.time <= from || event.time > to || !IsAlive()) continue;
    if (const auto handler = handlers_.find(event.name); handler != handlers_.end()) handler->second();
  }
}

}  // namespace wc
