#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/bitmap.h"
#include "base/geometry.h"
#include "platform/renderer.h"

namespace wc {

class Coverage;

// Pixels, and what they cover in the sprite's own units: y up, from its pivot.
struct Raster {
  Bitmap bitmap;
  Rect bounds;
};

// A raster's place on a texture.
struct TextureSlot {
  Texture* texture = nullptr;  // null for a raster without pixels
  Rect uv;                     // `min` is the top left
  Rect bounds;
  std::optional<Pixel> plainMiddle;          // of a sliced sprite whose middle is one opaque colour
  std::shared_ptr<const Coverage> coverage;  // of a large raster, by its cells
  std::uint64_t ownTexture = 0;              // the texture cache's number for a texture of the raster's own
  int generation = -1;                       // of the shared textures when it was placed
};

// A picture whose pixels are fetched when it is first drawn, and again if its texture was needed for something else.
struct SpriteData {
  static constexpr int kMaxLevels = 4;

  std::string name;
  std::function<Raster()> load;
  std::optional<Rect> frame;  // what a widget's rectangle maps to; without one, the raster's bounds
  std::optional<Rect> stretch;
  float pixelsPerUnit = 1;
  int levels = 1;  // each further level has half the pixels each way
  bool opaque = false;
  std::array<TextureSlot, kMaxLevels> slots;
};

// A shared handle to a picture; empty when default-made. It must not outlive the application: keep names, not
// sprites, in constants.
class Sprite {
 public:
  Sprite() = default;
  explicit Sprite(std::shared_ptr<SpriteData> data) : data_(std::move(data)) {}
  // By atlas and name, "icons/star". The empty name, and an unknown one (which is reported), give the empty sprite.
  Sprite(std::string_view name);
  Sprite(const char* name) : Sprite(std::string_view(name)) {}
  Sprite(const std::string& name) : Sprite(std::string_view(name)) {}

  // An opaque baked picture by its key, "play/play_bg1.jpg". Its memory is released with its last handle.
  static Sprite Backdrop(const std::string& key);
  static Sprite FromBitmap(Bitmap bitmap);

  explicit operator bool() const { return data_ != nullptr; }
  bool operator==(const Sprite&) const = default;
  SpriteData* data() const { return data_.get(); }

  std::string_view Name() const { return data_ ? std::string_view(data_->name) : std::string_view(); }
  // Of an atlas sprite; empty for the others.
  Rect Frame() const { return data_ ? data_->frame.value_or(Rect{}) : Rect{}; }

 private:
  std::shared_ptr<SpriteData> data_;
};

}  // namespace wc
