/*
 * Makes sprite handles, from the library by name or key, or straight from a bitmap.
 */
#include "engine/assets/sprite.h"

#include "engine/assets/sprite_library.h"

namespace wc {

Sprite::Sprite(std::string_view name) : Sprite(name.empty() ? Sprite() : SpriteLibrary::Get().Named(name)) {}

Sprite Sprite::Backdrop(const std::string& key) { return SpriteLibrary::Get().Backdrop(key); }

Sprite Sprite::FromBitmap(Bitmap bitmap) {
  auto data = std::make_shared<SpriteData>();
  // Returns a copy, since the pixels may be fetched again after their texture was reused.
  data->load = [raster = CentredRaster(std::move(bitmap))] { return raster; };
  return Sprite(std::move(data));
}

}  // namespace wc
