#pragma once

#include <string_view>

#include "base/bitmap.h"

namespace wc {

// A picture of a drawing's sprites in rows, each over its name and size, with its pivot (a cross), frame (blue) and
// stretching middle (red) marked. Throws ArtError.
Bitmap DrawContactSheet(std::string_view svg);

}  // namespace wc
