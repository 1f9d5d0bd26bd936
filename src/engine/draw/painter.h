#pragma once

#include <span>
#include <vector>

#include "base/current.h"
#include "engine/draw/coverage.h"
#include "engine/draw/fans.h"
#include "engine/draw/frame_cache.h"
#include "engine/draw/texture_cache.h"
#include "engine/scene/placement.h"

namespace wc {

// How a sprite's pixels are laid on the picture.
struct Ink {
  Color tint;
  bool additive = false;  // adds light instead of covering
  bool opaque = false;    // promises that the pixels hide all beneath
};

// Draws the scene, gathering what its components draw into as few calls to the renderer as it can. What an opaque
// rectangle hides is not drawn, and what has not changed since the last frame is copied from the last picture.
class Painter : public Current<Painter> {
 public:
  Painter();

  void Paint(Node& root, Renderer& renderer);

  // The rest is for `Component::Draw`. `toWorld` maps the rectangles and points given with it.

  // The sprite on a texture, at the level that suits `worldPerUnit`.
  const TextureSlot& Prepare(SpriteData& sprite, float worldPerUnit);
  // The sprite at its own size around the origin.
  void DrawSprite(SpriteData& sprite, const Transform& toWorld, Ink ink);
  // The part `source` of the slot, in the sprite's units, onto `target`.
  void DrawPart(const TextureSlot& slot, const Rect& source, const Rect& target, const Transform& toWorld, Ink ink);
  // The slot within a fan of triangles around the first of `points`, which are in the sprite's units.
  void DrawFan(const TextureSlot& slot, std::span<const Vec2> points, const Transform& toWorld, Ink ink);
  void Fill(const Rect& rect, const Transform& toWorld, Color color);
  // A convex polygon blended in plain colours, one for each point, which shade smoothly into each other between them.
  void Shade(std::span<const Vec2> points, std::span<const Color> colors, const Transform& toWorld);
  // How far across one pixel is in the units that `toWorld` maps.
  float UnitsPerPixel(const Transform& toWorld) const;
  // For a component that makes its own triangles.
  Renderer& FlushedRenderer();

  // For a moment when little is on screen, such as a change of view under a curtain: the pictures of what was shown
  // before no longer take room, so that the shared texture fills seldom, and when the frame costs least.
  void StartAfresh();

  int uploads() const { return textures_.uploads(); }

 private:
  struct Item {
    Component* component;
    Placement placement;
  };

  void Gather(Node& root);
  // In the ink's tint, or in one colour for each point.
  void AddFan(const TextureSlot* slot, std::span<const Vec2> points, const Transform& toWorld, Ink ink,
              std::span<const Color> colors = {});
  // All wait until then, since a texture that is updated after it has been drawn from makes the renderer finish its
  // work first.
  void Flush(bool endsFrame = false);

  Renderer* renderer_ = nullptr;
  TextureCache textures_;
  FrameCache frames_;
  Transform worldToPixels_;
  IntVec2 screen_{0, 0};
  std::vector<Item> items_;
  std::vector<const Item*> sorted_;
  std::optional<Rect> clip_;  // in whole pixels
  std::vector<Fan> fans_;
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<Coverage::Run> runs_;
  bool isBegun_ = false;
  bool isWhole_ = true;  // nothing of the frame has been drawn yet
};

}  // namespace wc
