#pragma once

#include <memory>
#include <vector>

#include "engine/draw/fans.h"

namespace wc {

// Keeps the bottom of the picture that has not changed, such as a background with a board's frame, in a texture of
// the screen's size, so that a frame draws it with one opaque copy. The fans that differ from the last frame's, and all
// above them, are drawn as they come. Only a bottom that covers the screen with its first fan is kept.
class BackdropCache {
 public:
  // `textures` changes whenever a texture's pixels may have changed below a fan that looks the same.
  void Draw(std::span<const Fan> fans, std::span<const Vertex> vertices, int textures, IntVec2 screen,
            Renderer& renderer, std::vector<int>& indices);
  // A frame that was drawn in parts cannot be compared with the next.
  void Forget();

 private:
  std::size_t UnchangedFans(std::span<const Fan> fans, std::span<const Vertex> vertices) const;
  void Keep(std::span<const Fan> fans, std::size_t count, std::span<const Vertex> vertices, Renderer& renderer,
            std::vector<int>& indices);

  std::unique_ptr<Texture> picture_;
  IntVec2 size_{0, 0};
  int textures_ = 0;
  std::size_t kept_ = 0;       // fans in `picture_`
  std::size_t unchanged_ = 0;  // at the bottom of the last frame
  std::vector<Fan> lastFans_;
  std::vector<Vertex> lastVertices_;
};

}  // namespace wc
