#include "platform/image_codec.h"

#include <SDL_image.h>

#include <mutex>

#include "platform/desktop/display/sdl_surface.h"
#include "platform/image_header.h"

namespace wc {
namespace {

// SDL keeps an error text for each thread, and frees it only on threads that it started itself.
struct ThreadCleanup {
  ~ThreadCleanup() { SDL_TLSCleanup(); }
};

// SDL_image starts its decoders at their first use, which is not safe from two threads.
void StartCodecs() {
  thread_local const ThreadCleanup cleanup;
  static std::once_flag once;
  std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

SDL_RWops AppendingTo(std::string& bytes) {
  SDL_RWops stream{};
  stream.hidden.unknown.data1 = &bytes;
  stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
  };
  return stream;
}

}  // namespace

std::optional<Bitmap> DecodeImage(std::string_view bytes, int maxSide) {
  if (!IsImageWithin(bytes, maxSide)) return std::nullopt;
  StartCodecs();
  const SdlPtr<SDL_Surface> surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), bytes.size()), SDL_TRUE));
  return surface ? ToBitmap(*surface) : std::nullopt;
}

std::string EncodePng(const Bitmap& bitmap) {
  StartCodecs();
  std::string bytes;
  SDL_RWops stream = AppendingTo(bytes);
  if (IMG_SavePNG_RW(ToSurface(bitmap).get(), &stream, SDL_FALSE) != 0) ThrowSdlError("cannot encode a picture");
  return bytes;
}

}  // namespace wc
