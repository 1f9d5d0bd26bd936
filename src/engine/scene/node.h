#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/transform.h"
#include "engine/scene/component.h"

namespace wc {

// What animators add to a node's own place, so that one clip serves any node wherever the layout has put it.
struct Pose {
  Vec2 offset{0, 0};
  Vec2 scale{1, 1};
  float rotation = 0;
  float alpha = 1;
};

// Builds a scene or a reusable piece of one below `root`.
using Template = std::function<void(Node& root)>;

// A named place in the scene tree. It owns its children and its components. Everywhere y points up.
class Node final : public Object {
 public:
  explicit Node(std::string name) : name(std::move(name)) {}

  std::string name;
  Vec2 position{0, 0};  // of its pivot, from its anchor in the parent's rectangle
  Vec2 scale{1, 1};
  float rotation = 0;  // degrees, anticlockwise
  float alpha = 1;     // multiplies into everything below
  Pose pose;

  // Its rectangle measures `size` plus the part of the parent's rectangle that lies between the two anchors.
  Vec2 size{0, 0};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  bool clips = false;  // nothing below is drawn or pressed outside its rectangle

  // Drawn and hit by rising layer, then rising order, then falling depth, then tree order. Unset: as the parent.
  std::optional<int> layer;
  std::optional<int> order;
  std::optional<float> depth;

  // Pins it to one point of the parent's rectangle: {0.5, 1} is the middle of the top edge.
  Node& AnchorTo(Vec2 anchor);
  // Makes it follow the parent's whole rectangle, `margin` inside each edge.
  Node& FillParent(Vec2 margin = {0, 0});

  // The tree.
  Node* parent() const { return parent_; }
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
  Node& AddChild(std::string childName, Vec2 childPosition = {0, 0}, Vec2 childSize = {0, 0});
  // Builds the whole child first and wakes its components afterwards, so that they find their fields set.
  Node& Instantiate(std::string childName, const Template& build, bool active = true);
  // Keeps `position` as it is, and becomes the last child.
  void SetParent(Node& newParent);
  // A descendant by its path of names, "panel/title"; the empty path is this node.
  Node* Find(std::string_view path);
  // Hides and destroys it with all below it, at once. Harmless when repeated.
  void Destroy();
  void DestroyChildren();

  void SetActive(bool active);
  bool IsActive() const { return active_; }
  // Active, as are all above it, in the running scene.
  bool IsShown() const { return shown_; }

  // Components. On a node that is already in the scene, `Add` wakes the component at once.
  template <class T, class... Args>
  T& Add(Args&&... args);
  template <class T>
  T* Get() const;
  template <class T>
  T* GetInParents() const;  // this node included
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // Every component of this node and of all below it, in tree order.
  std::vector<Component*> AllComponents() const;

  // Space.
  Rect LocalRect() const;
  Transform ToParent(const Rect& parentRect) const;
  Transform ToWorld() const;
  Rect WorldRect() const { return ToWorld()(LocalRect()); }
  // Where the pivot rests: the node's own pose is left out, those of the nodes above are not.
  Vec2 WorldPosition() const;
  void SetWorldPosition(Vec2 world);
  // The `position` at which a centre-anchored child stands on a point of the world.
  Vec2 ChildPositionAt(Vec2 world) const { return ToWorld().Unmap(world) - LocalRect().Center(); }
  // Its rectangle, for a caller that has the parent's at hand.
  Rect RectWithin(const Rect& parentRect) const;

 private:
  friend class World;

  Node& Adopt(std::unique_ptr<Node> child);
  std::unique_ptr<Node> LeaveParent();
  void Attach(std::unique_ptr<Component> component, Component::Hooks hooks);
  void Collect(std::vector<Component*>& found) const;
  void InheritState();
  void Refresh();
  void MarkAllDestroyed();
  Rect ParentRect() const;
  Vec2 AnchorPoint(const Rect& parentRect) const;

  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool active_ = true;
  bool inScene_ = false;
  bool shown_ = false;
  bool dying_ = false;
};

template <class T, class... Args>
T& Node::Add(Args&&... args) {
  // A member that is not overridden keeps the type of the base's; one that cannot be named here is overridden too.
  constexpr Component::Hooks hooks{
      .update = !requires {requires std::is_same_v<decltype(&T::Update), decltype(&Component::Update)>;
}
, .animate = !requires { requires std::is_same_v<decltype(&T::Animate), decltype(&Component::Animate)>; }
, .lateUpdate = !requires { requires std::is_same_v<decltype(&T::LateUpdate), decltype(&Component::LateUpdate)>; }
, .draw = !requires { requires std::is_same_v<decltype(&T::Draw), decltype(&Component::Draw)>; }
};  // namespace wc
T* component = new T(std::forward<Args>(args)...);
Attach(std::unique_ptr<Component>(component), hooks);
return *component;
}

template <class T>
T* Node::Get() const {
  for (const auto& component : components_) {
    if (T* match = dynamic_cast<T*>(component.get())) return match;
  }
  return nullptr;
}

template <class T>
T* Node::GetInParents() const {
  T* own = Get<T>();
  return own || !parent_ ? own : parent_->GetInParents<T>();
}

}  // namespace wc
