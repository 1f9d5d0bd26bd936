#pragma once

#include "base/current.h"
#include "base/transform.h"

namespace wc {

// The interface is laid out on a canvas of this size, which grows in height on a taller window.
inline constexpr Vec2 kCanvasSize{720, 1280};
// Half the height that the camera shows, in world units, when the window has the canvas's shape or a wider one.
inline constexpr float kCameraHalfHeight = 5.83f;
// The scale that puts art, which is drawn in canvas units, into the world.
inline constexpr float kWorldPerCanvas = 2 * kCameraHalfHeight / kCanvasSize.y;

// Looks at the origin of the world. Board, effects and interface all share this one space, so a world position taken
// from one of them needs no conversion to be used in another. Screen points are pixels from the bottom left.
class Camera : public Current<Camera> {
 public:
  IntVec2 screenSize{720, 1280};
  float orthographicSize = kCameraHalfHeight;

  float Aspect() const { return static_cast<float>(screenSize.x) / screenSize.y; }
  float PixelsPerUnit() const { return screenSize.y / (2 * orthographicSize); }
  Vec2 VisibleSize() const { return Vec2(screenSize) / PixelsPerUnit(); }

  Vec2 WorldToScreen(Vec2 world) const { return world * PixelsPerUnit() + Vec2(screenSize) * 0.5f; }
  Vec2 ScreenToWorld(Vec2 screen) const { return (screen - Vec2(screenSize) * 0.5f) / PixelsPerUnit(); }

  // To the renderer's pixels, which count from the top left.
  Transform WorldToRenderer() const { return Transform::Of(Vec2(screenSize) * 0.5f, Vec2{1, -1} * PixelsPerUnit()); }
};

}  // namespace wc
