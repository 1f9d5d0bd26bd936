#pragma once

#include "engine/scene/world.h"

namespace wc {

// The component on the node of that name among those that outlive scenes; both are made at the first call.
template <class T>
T& ProcessWide(const char* name) {
  Node& parent = World::Get().persistent();
  Node* existing = parent.Find(name);
  return existing ? *existing->Get<T>() : parent.AddChild(name).Add<T>();
}

}  // namespace wc
