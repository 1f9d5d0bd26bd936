#pragma once

#include <SDL.h>

#include <memory>
#include <string_view>

namespace wc {

struct SdlDeleter {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

template <typename T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

// Throws a std::runtime_error that says what failed, and SDL's reason.
[[noreturn]] void ThrowSdlError(std::string_view what);

// Keeps SDL's video running. A process has one video driver: while several of these live, the first one's holds.
class SdlVideo {
 public:
  enum class Output { kDisplay, kOffscreen };

  explicit SdlVideo(Output output);
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;
  ~SdlVideo();

  SdlPtr<SDL_Window> CreateWindow(int width, int height, Uint32 flags) const;
};

}  // namespace wc
