#pragma once

#include <functional>
#include <memory>

#include "engine/assets/sprite.h"

namespace wc {

// Gathers the sprites and texts in use on one shared texture, so that a whole board is a single draw call and only what
// is shown takes memory. When the texture is full it starts afresh, and what is still needed comes back as it is drawn.
class TextureCache {
 public:
  // `beforeReuse` must draw whatever still refers to the shared texture.
  explicit TextureCache(std::function<void()> beforeReuse) : beforeReuse_(std::move(beforeReuse)) {}

  const TextureSlot& Slot(SpriteData& sprite, int level, Renderer& renderer);

  // How many rasters have been made and placed so far.
  int uploads() const { return uploads_; }

 private:
  struct Shelf {
    int top, height, used;
  };

  void Place(const Bitmap& bitmap, TextureSlot& slot, Renderer& renderer);
  std::optional<IntVec2> Reserve(IntVec2 size);

  std::function<void()> beforeReuse_;
  std::unique_ptr<Texture> shared_;
  std::vector<Shelf> shelves_;
  int generation_ = 0;
  int uploads_ = 0;
};

}  // namespace wc
