/*
 * Fits the camera and the interface's canvas to the window's shape, updating both continually.
 */
#include "ui/start/screen_fit.h"

#include <algorithm>

#include "engine/draw/camera.h"

namespace wc {

float CameraFix::OrthographicSizeFor(float aspect) {
  // On a 9:16 canvas, an aspect of 0.5 gives 1.125 times the usual half height; wider windows stay
  // at `kCameraHalfHeight`.
  return std::max(kCameraHalfHeight * kCanvasSize.x / kCanvasSize.y / aspect, kCameraHalfHeight);
}

void CameraFix::Update() { Camera::Get().orthographicSize = OrthographicSizeFor(Camera::Get().Aspect()); }

void CanvasScaleFix::Awake() {
  node().scale = Vec2(kWorldPerCanvas);
  Update();
}

void CanvasScaleFix::Update() {
  // Grows by the same factor as the camera's view, so both cover the same height.
  node().size = {kCanvasSize.x, Camera::Get().orthographicSize / kCameraHalfHeight * kCanvasSize.y};
}

}  // namespace wc
