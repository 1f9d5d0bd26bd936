#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/motion/sequence.h"
#include "engine/scene/ref.h"

namespace wc {

class Node;
class Painter;
struct Placement;

// A behaviour or a picture of a node. Made by `Node::Add` and destroyed with its node.
class Component : public Object {
 public:
  // Not yet available in the constructor.
  Node& node() const { return *node_; }

  // Enabled, and its node is shown.
  bool IsRunning() const { return running_; }
  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  // Runs the sequence's first step now and the others on later frames. It ends when this component stops running, and
  // is not started on one that does not run. Stopped from inside itself, it goes on to its next wait.
  SequenceHandle StartSequence(Sequence sequence, std::string name = {});
  // The same, to be ended by `StopTagged`.
  SequenceHandle StartTagged(Sequence sequence, SequenceTag tag);
  void StopSequence(std::string_view name);
  void StopAllSequences();

  // A named delayed call; `StopSequence` with the name cancels it.
  void Invoke(std::string name, float seconds, std::function<void()> call);

  // Once, shown or not, after the whole template is built and before any of it is shown.
  virtual void Awake() {}
  // Whenever it begins to run.
  virtual void OnEnable() {}
  // Once, before its first `Update`.
  virtual void Start() {}
  virtual void Update() {}
  // Each frame after the sequences and tweens: the turn of animators and particles.
  virtual void Animate() {}
  virtual void LateUpdate() {}
  virtual void Draw(Painter&, const Placement&) {}
  // Whenever it stops running, also just before it is destroyed.
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Its pool has taken its node back.
  virtual void OnDespawn() {}
  virtual void OnFocusChanged(bool /*hasFocus*/) {}
  // The window is asked to close. One that gives false keeps the game running, to ask the user first; it ends the run
  // itself later with `World::Quit`.
  virtual bool MayQuit() { return true; }
  virtual void OnQuit() {}

 private:
  friend class Node;
  friend class World;
  friend class Painter;

  // Which of the per-frame calls its class overrides; the others are never made.
  struct Hooks {
    bool update = false, animate = false, lateUpdate = false, draw = false;
  };

  void Wake();
  void SyncRunning();

  Node* node_ = nullptr;
  Hooks hooks_;
  bool enabled_ = true;
  bool awake_ = false;
  bool running_ = false;
  bool started_ = false;
  bool hasSequences_ = false;
};

}  // namespace wc
