#pragma once

#include <string_view>

#include "base/bitmap.h"
#include "base/geometry.h"

namespace wc {

// Both throw ArtError for a drawing that is not valid SVG or states no width and height in pixels.

// The whole drawing, at its own width and height.
Bitmap RenderSvg(std::string_view svg);

// A box around all that the drawing paints, in its pixels, y downward. Clipping may leave the real ink smaller.
Rect MeasureSvgInk(std::string_view svg);

}  // namespace wc
