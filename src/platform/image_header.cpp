/*
 * Reads a picture's width and height from its leading bytes and compares them with a limit. The
 * signature picks the reader for PNG or JPEG; unknown or truncated data leaves a size of zero,
 * which the final test refuses.
 */
#include "platform/image_header.h"

#include <cstdint>

namespace wc {
namespace {

using namespace std::string_view_literals;

struct Size {
  std::int64_t width = 0;
  std::int64_t height = 0;
};

// Zero past the end.
std::int64_t BigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
  if (at + length > bytes.size()) return 0;
  std::int64_t value = 0;
  // The bytes 01 00 give 1 * 256 + 0 = 256.
  for (const unsigned char byte : bytes.substr(at, length)) value = value << 8 | byte;
  return value;
}

// The signature, chunk length and "IHDR" fill bytes 0 to 15, so the width starts at 16.
Size PngSize(std::string_view bytes) { return {BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4)}; }

// Walks the segments up to the frame header. Whatever a decoder might read differently ends the walk.
Size JpegSize(std::string_view bytes) {
  std::size_t at = 2;
  while (BigEndian(bytes, at, 1) == 0xff) {
    const auto marker = BigEndian(bytes, at + 1, 1);
    const bool isTable = marker == 0xc4 || marker == 0xcc || marker == 0xdb || marker == 0xdd;
    if (marker == 0xff) {
      ++at;  // padding
    } else if (isTable || marker >= 0xe0) {
      // The stored length counts its own two bytes but not the marker's: a length of 16 moves on
      // by 18.
      at += 2 + BigEndian(bytes, at + 2, 2);
    } else if (marker >= 0xc0 && marker <= 0xcf) {
      // The height comes before the width, after marker, length and a precision byte.
      return {BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2)};
    } else {
      break;
    }
  }
  return {};
}

}  // namespace

bool IsImageWithin(std::string_view bytes, int maxSide) {
  Size size;
  if (bytes.starts_with("\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv)) size = PngSize(bytes);
  if (bytes.starts_with("\xff\xd8")) size = JpegSize(bytes);
  return size.width > 0 && size.width <= maxSide && size.height > 0 && size.height <= maxSide;
}

}  // namespace wc
