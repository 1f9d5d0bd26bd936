/*
 * Holds the root of the tree and drives its components. Components are listed by the per-frame
 * calls they override, and each pass walks one list, skipping those not running or not yet
 * started. Destroyed nodes stay in memory until FreeDestroyed, so pointers in the lists remain
 * valid during a pass.
 */
#include "engine/scene/world.h"

#include <algorithm>

namespace wc {
namespace {

Node* FindShownBelow(Node& node, std::string_view name) {
  // A hidden node rules out its whole subtree, as nothing below it can be shown.
  if (!node.IsShown()) return nullptr;
  if (node.name == name) return &node;
  for (const auto& child : node.children()) {
    if (Node* found = FindShownBelow(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace

World::World() {
  root_.inScene_ = root_.shown_ = true;
  persistent_ = &root_.AddChild("persistent");
}

Node* World::FindShown(std::string_view name) { return FindShownBelow(Get().root_, name); }

void World::RunStarts() {
  // By index: a first frame may show more components, which start in the same pass.
  for (std::size_t i = 0; i < starting_.size(); ++i) {
    Component& component = *starting_[i];
    // The flag is set before the call, so a component listed twice starts once. One that is not
    // running is passed over and dropped from the list.
    if (component.running_ && !std::exchange(component.started_, true)) component.Start();
  }
  starting_.clear();
}

bool World::IsAnimating() const {
  return std::ranges::any_of(animating_, [](const Component* component) { return component->running_; });
}

void World::FreeDestroyed() {
  if (destroyed_.empty()) return;
  // Dead pointers must leave the lists before the nodes are freed below, since IsAlive reads the
  // component itself.
  for (auto* list : {&starting_, &updating_, &animating_, &lateUpdating_}) {
    std::erase_if(*list, [](const Component* component) { return !component->IsAlive(); });
  }
  destroyed_.clear();
}

void World::AnnounceFocus(bool hasFocus) {
  for (Component* component : root_.AllComponents()) {
    if (component->running_) component->OnFocusChanged(hasFocus);
  }
}

bool World::MayQuit() {
  bool mayQuit = true;
  for (Component* component : root_.AllComponents()) {
    // The component is asked before the running result is tested, so an earlier refusal does not
    // keep later ones from being asked.
    if (component->running_) mayQuit = component->MayQuit() && mayQuit;
  }
  return mayQuit;
}

void World::AnnounceQuit() {
  for (Component* component : root_.AllComponents()) {
    if (component->running_) component->OnQuit();
  }
}

void World::Enlist(Component& component) {
  if (component.hooks_.update) updating_.push_back(&component);
  if (component.hooks_.animate) animating_.push_back(&component);
  if (component.hooks_.lateUpdate) lateUpdating_.push_back(&component);
}

void World::Run(const std::vector<Component*>& components, void (Component::*call)()) {
  // By index, since a call may enlist more components and make the vector reallocate.
  for (std::size_t i = 0; i < components.size(); ++i) {
    Component& component = *components[i];
    if (component.running_ && component.started_) (component.*call)();
  }
}

}  // namespace wc
