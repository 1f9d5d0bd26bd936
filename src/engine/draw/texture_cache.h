#pragma once

#include <functional>
#include <memory>

#include "engine/assets/sprite.h"
#include "engine/draw/skyline.h"

namespace wc {

// Gathers the sprites and texts in use on one shared texture, so that a whole board is a single draw call and only what
// is shown takes memory. When the texture is full it starts afresh, and what is still needed comes back as it is drawn.
class TextureCache {
 public:
  // `beforeReuse` must draw whatever still refers to the shared texture.
  explicit TextureCache(std::function<void()> beforeReuse) : beforeReuse_(std::move(beforeReuse)), free_(kSharedSide) {}

  const TextureSlot& Slot(SpriteData& sprite, int level, Renderer& renderer);

  // Lets go of every picture on the shared texture, between frames: what is drawn next comes back as it is drawn.
  void StartAfresh();

  // How many rasters have been made and placed so far.
  int uploads() const { return uploads_; }

 private:
  static constexpr int kSharedSide = 2048;

  void Place(const Bitmap& bitmap, TextureSlot& slot, Renderer& renderer);

  std::function<void()> beforeReuse_;
  std::unique_ptr<Texture> shared_;
  Skyline free_;
  int generation_ = 0;
  int uploads_ = 0;
};

}  // namespace wc
