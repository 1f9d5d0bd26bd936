#pragma once

#include <memory>
#include <vector>

#include "engine/draw/fans.h"

namespace wc {

// Keeps the last picture in a texture of the screen's size, and draws again only where a fan changed, appeared or went
// since the last frame; the picture is then copied to the screen. A frame in which that would cost more than to draw
// everything, as when most of the screen moves, is drawn as it comes. Only a picture whose first fan covers the
// screen is kept.
class FrameCache {
 public:
  // `textures` changes whenever a texture's pixels may have changed below a fan that looks the same.
  void Draw(std::span<const Fan> fans, std::span<const Vertex> vertices, int textures, IntVec2 screen,
            Renderer& renderer, std::vector<int>& indices);
  // A frame that was drawn in parts cannot be compared with the next.
  void Forget();

 private:
  std::vector<PixelSpan> Changes(std::span<const Fan> fans, std::span<const Vertex> vertices) const;
  void Redraw(std::span<const Fan> fans, std::span<const Vertex> vertices, std::span<const PixelSpan> boxes,
              Renderer& renderer, std::vector<int>& indices);

  std::unique_ptr<Texture> picture_;
  bool isKept_ = false;  // `picture_` shows the last frame
  IntVec2 size_{0, 0};
  int textures_ = 0;
  std::vector<Fan> lastFans_;
  std::vector<Vertex> lastVertices_;
  std::vector<Fan> clipped_;
};

}  // namespace wc
