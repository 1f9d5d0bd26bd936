/*
 * Decodes a banner picture and, if it exceeds the largest width or height, shrinks it in
 * proportion by averaging pixels. Smaller pictures come back unchanged.
 */
#include "services/banners/banner_picture.h"

#include <algorithm>
#include <cmath>

#include "platform/files.h"
#include "platform/image_codec.h"

namespace wc::Ostrel {
namespace {

constexpr int kLargestWidth = 1096, kLargestHeight = 260;

// Each pixel of the result is the mean of the source pixels that it covers.
Bitmap Shrunk(const Bitmap& source, int width, int height) {
  Bitmap result(width, height);
  for (int y = 0; y < height; ++y) {
    // Rounding down makes neighbouring bands meet without gap or overlap: 5 rows shrunk to 2 give
    // rows 0-1 and 2-4. The lower bound of one row keeps the divisor below from being zero.
    const int top = y * source.height / height, bottom = std::max(top + 1, (y + 1) * source.height / height);
    for (int x = 0; x < width; ++x) {
      const int left = x * source.width / width, right = std::max(left + 1, (x + 1) * source.width / width);
      std::uint64_t sum[4] = {};
      for (int row = top; row < bottom; ++row) {
        for (int column = left; column < right; ++column) {
          const Pixel& pixel = source.At(column, row);
          sum[0] += pixel.r, sum[1] += pixel.g, sum[2] += pixel.b, sum[3] += pixel.a;
        }
      }
      const std::uint64_t count = (bottom - top) * (right - left);
      // Adding half the count rounds to the nearest value: a sum of 7 over 4 pixels gives 2, not
      // 1.
      const auto mean = [&](int channel) { return static_cast<std::uint8_t>((sum[channel] + count / 2) / count); };
      result.At(x, y) = {mean(0), mean(1), mean(2), mean(3)};
    }
  }
  return result;
}

}  // namespace

std::optional<Bitmap> ReadBannerPicture(const std::filesystem::path& file) {
  std::optional<Bitmap> picture = DecodeImage(ReadFile(file).value_or(""));
  if (!picture) return std::nullopt;
  // The tighter limit wins, and the 1.0 prevents enlarging. A picture of 2192 by 400 has factors
  // 0.5 and 0.65, so it becomes 1096 by 200.
  const double scale =
      std::min({1.0, double{kLargestWidth} / picture->width, double{kLargestHeight} / picture->height});
  if (scale == 1) return picture;
  // A very flat picture could round to nothing: 10960 by 4 scales by 0.1, and its height of 0.4 is
  // raised to 1.
  return Shrunk(*picture, std::max(1, static_cast<int>(std::lround(picture->width * scale))),
                std::max(1, static_cast<int>(std::lround(picture->height * scale))));
}

}  // namespace wc::Ostrel
