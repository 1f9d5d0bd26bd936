#pragma once

#include <string>
#include <string_view>

#include "base/bitmap.h"

namespace wc {

// The bytes of a ".png" or ".jpg" file. Throws ArtError for any other extension, and for a JPEG of a picture that can
// be seen through.
std::string EncodePicture(Bitmap bitmap, std::string_view extension);

}  // namespace wc
