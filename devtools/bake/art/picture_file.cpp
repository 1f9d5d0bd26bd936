/*
 * Encodes a bitmap as PNG or JPEG in memory. The bitmap is taken by value because its colours are
 * first divided by their alpha, in place; stb then hands its output to a callback that collects it
 * in a string.
 */
#include "bake/art/picture_file.h"

#include <stb/stb_image_write.h>

#include <algorithm>

#include "bake/art/art_error.h"

namespace wc {
namespace {

constexpr int kChannels = 4;
constexpr int kJpegQuality = 94;    // above 90 the colour keeps its full resolution
constexpr int kNearlyOpaque = 128;  // a smoothed seam between two shapes is no hole

// stb may deliver a file in several pieces, so each is appended to what came before.
void AppendTo(void* bytes, void* data, int size) {
  static_cast<std::string*>(bytes)->append(static_cast<const char*>(data), size);
}

void Unpremultiply(Pixel& pixel) {
  if (pixel.a == 0) return;
  for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b}) {
    // Adding half the alpha rounds to nearest: 64 at alpha 128 gives (16320 + 64) / 128 = 128. The
    // cap keeps a colour larger than its alpha from overflowing the byte.
    pixel.*channel = std::min(255, (pixel.*channel * 255 + pixel.a / 2) / pixel.a);
  }
}

}  // namespace

std::string EncodePicture(Bitmap bitmap, std::string_view extension) {
  std::ranges::for_each(bitmap.pixels, Unpremultiply);
  std::string bytes;
  if (extension == ".png") {
    stbi_write_png_to_func(AppendTo, &bytes, bitmap.width, bitmap.height, kChannels, bitmap.pixels.data(), 0);
  } else if (extension == ".jpg") {
    if (std::ranges::any_of(bitmap.pixels, [](Pixel pixel) { return pixel.a < kNearlyOpaque; })) {
      throw ArtError("a .jpg cannot be seen through: cover the whole picture, or make it a .png");
    }
    stbi_write_jpg_to_func(AppendTo, &bytes, bitmap.width, bitmap.height, kChannels, bitmap.pixels.data(),
                           kJpegQuality);
  } else {
    throw ArtError("a picture's name must end in .png or .jpg");
  }
  if (bytes.empty()) throw ArtError("the picture cannot be encoded");
  return bytes;
}

}  // namespace wc
