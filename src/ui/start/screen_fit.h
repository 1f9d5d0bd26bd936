#pragma once

#include "engine/scene/node.h"

namespace wc {

// Keeps at least the canvas's width in view: the camera shows more height in a window that is narrower than 9:16.
class CameraFix : public Component {
 public:
  static float OrthographicSizeFor(float aspect);

  void Awake() override { Update(); }
  void Update() override;
};

// Makes its node the interface's canvas: 720 units wide, and as high as the camera's view.
class CanvasScaleFix : public Component {
 public:
  void Awake() override;
  void OnEnable() override { Update(); }
  void Update() override;
};

}  // namespace wc
