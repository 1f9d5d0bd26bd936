#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/bitmap.h"

namespace wc {

// Decodes a PNG or JPEG file. Gives nothing for other bytes, and for a picture whose header promises more than
// `maxSide` pixels either way, which is tested before any decoding. May be called from any thread.
std::optional<Bitmap> DecodeImage(std::string_view bytes, int maxSide = 4096);

std::string EncodePng(const Bitmap& bitmap);

}  // namespace wc
