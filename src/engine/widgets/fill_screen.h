#pragma once

#include "engine/draw/camera.h"
#include "engine/scene/node.h"

namespace wc {

// Keeps its node exactly over the whole window, which can be wider than the canvas: for backdrops and dimmers.
class FillScreen : public Component {
 public:
  void OnEnable() override { LateUpdate(); }
  void LateUpdate() override {
    const float worldPerUnit = node().parent()->ToWorld().Magnification();
    if (worldPerUnit == 0) return;
    node().size = Camera::Get().VisibleSize() / worldPerUnit;
    node().SetWorldPosition({0, 0});
  }
};

}  // namespace wc
