#pragma once

#include <vector>

#include "platform/desktop/display/sdl_video.h"
#include "platform/renderer.h"

namespace wc {

// Draws into a window, which must outlive it. Throws std::runtime_error when there is no OpenGL to draw with.
class SdlRenderer : public Renderer {
 public:
  explicit SdlRenderer(SDL_Window& window);

  IntVec2 PixelSize() const;

  std::unique_ptr<Texture> CreateTexture(IntVec2 size) override;
  std::unique_ptr<Texture> CreateTarget(IntVec2 size) override;
  void BeginFrame(std::optional<Color> background) override;
  void Draw(const Triangles& triangles) override;
  void DrawInto(Texture* target) override;

  Bitmap ReadPixels() override;
  void Present() override;

 private:
  Triangles Flipped(const Triangles& triangles);

  SdlPtr<SDL_Renderer> renderer_;
  SDL_BlendMode premultiplied_;
  IntVec2 targetSize_{0, 0};  // while drawing into a texture
  std::vector<Vertex> flipped_;
};

}  // namespace wc
