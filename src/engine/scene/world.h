#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "base/current.h"
#include "engine/scene/node.h"

namespace wc {

// The tree of all nodes, and the per-frame calls to their components.
class World : public Current<World> {
 public:
  World();

  Node& root() { return root_; }
  // The parent of whatever outlives a change of scene.
  Node& persistent() { return *persistent_; }

  // The first shown node of that name, wherever it is.
  static Node* FindShown(std::string_view name);

  void RunStarts();
  void RunUpdates() { Run(updating_, &Component::Update); }
  void RunAnimations() { Run(animating_, &Component::Animate); }
  void RunLateUpdates() { Run(lateUpdating_, &Component::LateUpdate); }
  // Some animator or particle effect runs.
  bool IsAnimating() const;
  void FreeDestroyed();

  void AnnounceFocus(bool hasFocus);
  // Whether every running component lets the window close now.
  bool MayQuit();
  // The run ends before the next frame.
  void Quit() { isQuitting_ = true; }
  bool IsQuitting() const { return isQuitting_; }
  void AnnounceQuit();

 private:
  friend class Component;
  friend class Node;

  void Enlist(Component& component);
  void ScheduleStart(Component& component) { starting_.push_back(&component); }
  void Bury(std::unique_ptr<Node> node) { destroyed_.push_back(std::move(node)); }
  void Run(const std::vector<Component*>& components, void (Component::*call)());

  Node root_{"world"};
  Node* persistent_;
  std::vector<Component*> starting_;
  std::vector<Component*> updating_;
  std::vector<Component*> animating_;
  std::vector<Component*> lateUpdating_;
  std::vector<std::unique_ptr<Node>> destroyed_;
  bool isQuitting_ = false;
};

}  // namespace wc
