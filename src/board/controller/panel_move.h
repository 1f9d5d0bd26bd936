#pragma once

#include "base/geometry.h"
#include "engine/scene/ref.h"

namespace wc {

class Panel_Script;

// One slide of a block view between two points of the world.
struct PanelMove {
  Ref<Panel_Script> panel;
  Vec2 from;
  Vec2 to;

  // `t` is the share of the slide time that has passed.
  void Run(float t) const;
  // Puts the view at the end and runs its completion.
  void Complete() const;
};

}  // namespace wc
