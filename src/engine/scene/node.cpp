/*
 * Keeps the tree of nodes and brings its components to life and to an end. The flags `dying_`,
 * `inScene_` and `shown_` are handed down from parent to child by `InheritState`; `Refresh` does
 * so and then makes the calls that follow from them. `Adopt` and `LeaveParent` only move
 * ownership, so their callers see to the flags.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace wc {

Node& Node::AddChild(std::string childName, Vec2 childPosition, Vec2 childSize) {
  Node& child = Adopt(std::make_unique<Node>(std::move(childName)));
  child.position = childPosition;
  child.size = childSize;
  child.InheritState();
  return child;
}

Node& Node::Instantiate(std::string childName, const Template& build, bool active) {
  Node& child = Adopt(std::make_unique<Node>(std::move(childName)));
  // Built before the flags are handed down, so its components are only stored; `Refresh` then
  // wakes them together.
  build(child);
  child.active_ = child.active_ && active;
  child.Refresh();
  return child;
}

void Node::SetParent(Node& newParent) {
  if (dying_) return;
  newParent.Adopt(LeaveParent());
  // Without a change in either flag the move makes no calls.
  if (shown_ != (active_ && newParent.shown_) || inScene_ != newParent.inScene_) Refresh();
}

Node* Node::Find(std::string_view path) {
  if (path.empty()) return this;
  const std::size_t slash = path.find('/');
  const std::string_view rest = slash == path.npos ? std::string_view() : path.substr(slash + 1);
  for (const auto& child : children_) {
    // Only the first child of that name is searched: if two are called a and just the second has a
    // b, a/b gives null.
    if (child->name == path.substr(0, slash)) return child->Find(rest);
  }
  return nullptr;
}

void Node::Destroy() {
  if (dying_) return;
  // Makes `Refresh` clear `shown_` from here down, which gives each running component its
  // `OnDisable`, and turns away a second `Destroy` from inside these calls.
  dying_ = true;
  Refresh();
  // In reverse, so that what was made first, and what the others lean on, goes last.
  const std::vector<Component*> all = AllComponents();
  for (auto component = all.rbegin(); component != all.rend(); ++component) {
    // Components that never woke get no `OnDestroy`.
    if (std::exchange((*component)->awake_, false)) (*component)->OnDestroy();
  }
  MarkAllDestroyed();
  World::Get().Bury(LeaveParent());
}

void Node::DestroyChildren() {
  std::vector<Node*> doomed;
  // Copied, since each `Destroy` takes a child out of `children_`.
  for (const auto& child : children_) doomed.push_back(child.get());
  for (Node* child : doomed) child->Destroy();
}

void Node::SetActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  // A template under construction comes to life as a whole, when it is finished.
  if (inScene_ && parent_->shown_) Refresh();
}

std::vector<Component*> Node::AllComponents() const {
  std::vector<Component*> found;
  Collect(found);
  return found;
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
  child->parent_ = this;
  return *children_.emplace_back(std::move(child));
}

std::unique_ptr<Node> Node::LeaveParent() {
  auto& siblings = parent_->children_;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
  // Taken out first, or erasing the place would delete this node.
  std::unique_ptr<Node> self = std::move(*place);
  siblings.erase(place);
  return self;
}

void Node::Attach(std::unique_ptr<Component> component, Component::Hooks hooks) {
  Component& added = *components_.emplace_back(std::move(component));
  added.node_ = this;
  added.hooks_ = hooks;
  if (!inScene_) return;
  added.Wake();
  added.SyncRunning();
}

// A node's own components come before those of its children, so parents wake first and are
// destroyed last.
void Node::Collect(std::vector<Component*>& found) const {
  for (const auto& component : components_) found.push_back(component.get());
  for (const auto& child : children_) child->Collect(found);
}

void Node::InheritState() {
  // Stays set once set, so a child added to a dying node does not enter the scene.
  dying_ = dying_ || parent_->dying_;
  inScene_ = parent_->inScene_ && !dying_;
  shown_ = inScene_ && active_ && parent_->shown_;
  for (const auto& child : children_) child->InheritState();
}

// The flags change first and the calls follow, so a call may show, hide or destroy whatever it likes.
void Node::Refresh() {
  InheritState();
  const std::vector<Component*> all = AllComponents();
  for (Component* component : all) {
    // Asked anew for each, as an earlier `Awake` may have destroyed the node. All wake before the
    // loop below enables the first.
    if (component->node_->inScene_) component->Wake();
  }
  for (Component* component : all) component->SyncRunning();
}

void Node::MarkAllDestroyed() {
  dying_ = true;
  MarkDestroyed();
  for (const auto& component : components_) component->MarkDestroyed();
  for (const auto& child : children_) child->MarkAllDestroyed();
}

}  // namespace wc
