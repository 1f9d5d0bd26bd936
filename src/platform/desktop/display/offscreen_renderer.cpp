#include "platform/desktop/display/offscreen_renderer.h"

#include "platform/desktop/display/sdl_renderer.h"

namespace wc {
namespace {

struct HiddenWindow {
  explicit HiddenWindow(IntVec2 size) : window(video.CreateWindow(size.x, size.y, SDL_WINDOW_HIDDEN)) {}

  SdlVideo video{SdlVideo::Output::kOffscreen};
  SdlPtr<SDL_Window> window;
};

// The window is a base so that it is made before the renderer and goes after it.
class OffscreenRenderer : private HiddenWindow, public SdlRenderer {
 public:
  explicit OffscreenRenderer(IntVec2 size) : HiddenWindow(size), SdlRenderer(*window) {}
};

}  // namespace

std::unique_ptr<Renderer> MakeOffscreenRenderer(IntVec2 size) { return std::make_unique<OffscreenRenderer>(size); }

}  // namespace wc
