#pragma once

#include <memory>
#include <optional>
#include <span>

#include "base/bitmap.h"
#include "base/color.h"
#include "base/geometry.h"

namespace wc {

// Must not outlive the renderer that made it.
class Texture {
 public:
  virtual ~Texture() = default;
  virtual void Update(IntVec2 topLeft, const Bitmap& bitmap) = 0;
};

struct Vertex {
  Vec2 position;  // in pixels from the top left of the window
  Pixel color;
  Vec2 uv;
};

struct Triangles {
  Texture* texture = nullptr;  // none: plain colour
  std::span<const Vertex> vertices;
  std::span<const int> indices;
  std::optional<Rect> clip;  // in pixels from the top left
  bool opaque = false;       // nothing shows through, so blending can be skipped
};

// Draws premultiplied triangles with smooth sampling.
class Renderer {
 public:
  virtual ~Renderer() = default;

  // Its content is undefined until updated.
  virtual std::unique_ptr<Texture> CreateTexture(IntVec2 size) = 0;
  // One that can be drawn into, and is drawn from pixel for pixel. Its content is undefined until drawn.
  virtual std::unique_ptr<Texture> CreateTarget(IntVec2 size) = 0;

  // Without a background, what is drawn next must cover the whole picture.
  virtual void BeginFrame(std::optional<Color> background) = 0;
  virtual void Draw(const Triangles& triangles) = 0;
  // Draws into a texture made by `CreateTarget` until called with none, which goes back to the picture.
  virtual void DrawInto(Texture* target) = 0;
  // What has been drawn since BeginFrame.
  virtual Bitmap ReadPixels() = 0;
  virtual void Present() = 0;
};

}  // namespace wc
