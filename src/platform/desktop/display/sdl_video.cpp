#include "platform/desktop/display/sdl_video.h"

#include <fmt/core.h>

#include <stdexcept>
#include <string>

#include "platform/desktop/system/environment.h"

namespace wc {
namespace {

// Left to itself SDL falls back on a driver that shows nothing, and the game would run unseen.
std::string DisplayDrivers() {
  if (const std::string chosen = Environment("SDL_VIDEODRIVER"); !chosen.empty()) return chosen;
  const bool x11 = !Environment("DISPLAY").empty();
  const bool wayland = !Environment("WAYLAND_DISPLAY").empty();
  if (!x11 && !wayland) throw std::runtime_error("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
  return x11 && wayland ? "x11,wayland" : x11 ? "x11" : "wayland";
}

}  // namespace

void ThrowSdlError(std::string_view what) { throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError())); }

SdlVideo::SdlVideo(Output output) {
  const bool offscreen = output == Output::kOffscreen;
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : DisplayDrivers().c_str(), SDL_HINT_OVERRIDE);
  // SDL turns SIGINT and SIGTERM into a quit event, which only a window passes on.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
  SDL_SetHint(SDL_HINT_APP_NAME, "Wild Chorus");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");  // the first finger arrives as the mouse
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    ThrowSdlError(offscreen ? "cannot draw off screen" : "cannot open the display");
  }
}

SdlVideo::~SdlVideo() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

SdlPtr<SDL_Window> SdlVideo::CreateWindow(int width, int height, Uint32 flags) const {
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SdlPtr<SDL_Window> window(SDL_CreateWindow("Wild Chorus", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                             height, flags | SDL_WINDOW_OPENGL));
  if (!window) ThrowSdlError("cannot open a window");
  return window;
}

}  // namespace wc
