/*
 * Copies pictures between Bitmap and SDL_Surface, changing premultiplied alpha to straight and
 * back.
 */
#include "platform/desktop/display/sdl_surface.h"

#include <algorithm>

namespace wc {
namespace {

// The pitch counts bytes and may exceed the width of the pixels, so the step is made in chars.
Pixel* Row(SDL_Surface& surface, int y) {
  return reinterpret_cast<Pixel*>(static_cast<char*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch);
}

// Adding 127 rounds to the nearest: 200 at alpha 128 gives 100.
Pixel Premultiplied(Pixel pixel) {
  const auto scale = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
  return {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
}

// Rounding can lose a step: 100 at alpha 128 gives 199, not 200. The min guards against a channel
// above its alpha.
Pixel Straight(Pixel pixel) {
  if (pixel.a == 0 || pixel.a == 255) return pixel;
  const auto scale = [&](int channel) {
    return static_cast<std::uint8_t>(std::min((channel * 255 + pixel.a / 2) / pixel.a, 255));
  };
  return {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
}

}  // namespace

SdlPtr<SDL_Surface> ToSurface(const Bitmap& bitmap) {
  SdlPtr<SDL_Surface> surface(
      SDL_CreateRGBSurfaceWithFormat(0, bitmap.width, bitmap.height, 32, SDL_PIXELFORMAT_RGBA32));
  if (!surface) ThrowSdlError("cannot make a picture");
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) Row(*surface, y)[x] = Straight(bitmap.At(x, y));
  }
  return surface;
}

std::optional<Bitmap> ToBitmap(SDL_Surface& surface) {
  Bitmap bitmap(surface.w, surface.h);
  const SdlPtr<SDL_Surface> view(SDL_CreateRGBSurfaceWithFormatFrom(
      bitmap.pixels.data(), bitmap.width, bitmap.height, 32, bitmap.width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32));
  // Otherwise the blit would blend the surface into the empty bitmap instead of copying its alpha.
  SDL_SetSurfaceBlendMode(&surface, SDL_BLENDMODE_NONE);
  if (!view || SDL_BlitSurface(&surface, nullptr, view.get(), nullptr) != 0) return std::nullopt;
  for (Pixel& pixel : bitmap.pixels) {
    if (pixel.a != 255) pixel = Premultiplied(pixel);
  }
  return bitmap;
}

}  // namespace wc
