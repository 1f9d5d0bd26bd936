#pragma once

#include "base/color.h"
#include "engine/scene/component.h"

namespace wc {

// Beams of light from the middle of its node's square, fading as they go out, drawn as plain shaded triangles: a
// software renderer fills those several times faster than a picture of them, and they stay sharp at any size.
class Sunbeams : public Component {
 public:
  explicit Sunbeams(Color color) : color(color) {}

  Color color;

  void Draw(Painter& painter, const Placement& placement) override;
};

}  // namespace wc
