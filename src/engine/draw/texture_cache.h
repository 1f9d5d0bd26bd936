#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>

#include "engine/assets/sprite.h"
#include "engine/draw/skyline.h"

namespace wc {

// Gathers the sprites and texts in use on one shared texture, so that a whole board is a single draw call and only what
// is shown takes memory. When the texture is full it starts afresh, and what is still needed comes back as it is drawn.
// A large picture gets a texture of its own, which goes when it has not been drawn for a while.
class TextureCache {
 public:
  // `beforeReuse` must draw whatever still refers to the shared texture.
  explicit TextureCache(std::function<void()> beforeReuse) : beforeReuse_(std::move(beforeReuse)), free_(kSharedSide) {}

  const TextureSlot& Slot(SpriteData& sprite, int level, Renderer& renderer);

  // Lets go of every picture on the shared texture, and of the large ones not drawn in the last frame, between frames:
  // what is drawn next comes back as it is drawn.
  void StartAfresh();
  // Lets go of the large pictures that have not been drawn for some seconds.
  void EndFrame();

  // How many rasters have been made and placed so far.
  int uploads() const { return uploads_; }
  // Counts the moments when a slot that is drawn the same may have come to show other pixels.
  int changes() const { return changes_; }

 private:
  static constexpr int kSharedSide = 2048;

  struct OwnTexture {
    std::unique_ptr<Texture> texture;
    long lastFrame;  // in which it was drawn
  };

  void Place(const Bitmap& bitmap, TextureSlot& slot, Renderer& renderer);
  void Forget(long unusedSince);

  std::function<void()> beforeReuse_;
  std::unique_ptr<Texture> shared_;
  Skyline free_;
  int generation_ = 0;
  std::unordered_map<std::uint64_t, OwnTexture> own_;
  std::uint64_t lastOwn_ = 0;
  long frame_ = 0;
  int uploads_ = 0;
  int changes_ = 0;
};

}  // namespace wc
