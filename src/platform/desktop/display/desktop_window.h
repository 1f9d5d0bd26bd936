#pragma once

#include <memory>

#include "base/bitmap.h"
#include "platform/window.h"

namespace wc {

// A resizable portrait window that fits the screen. Closing it, SIGINT and SIGTERM arrive as the quit event.
// Throws std::runtime_error, with a line fit to show, when there is no display.
std::unique_ptr<Window> OpenDesktopWindow(const Bitmap& icon = {});

}  // namespace wc
