#pragma once

#include <optional>

#include "base/bitmap.h"
#include "platform/desktop/display/sdl_video.h"

namespace wc {

// SDL's surfaces have straight alpha and bitmaps premultiplied; both calls convert.
SdlPtr<SDL_Surface> ToSurface(const Bitmap& bitmap);
std::optional<Bitmap> ToBitmap(SDL_Surface& surface);

}  // namespace wc
