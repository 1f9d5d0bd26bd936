#pragma once

#include <memory>

#include "platform/renderer.h"

namespace wc {

// Draws the same pixels as a window of that size would, and needs no display. Throws std::runtime_error.
std::unique_ptr<Renderer> MakeOffscreenRenderer(IntVec2 size);

}  // namespace wc
