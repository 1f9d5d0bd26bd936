#pragma once

#include <string_view>

namespace wc {

// True when the bytes begin as a PNG or JPEG file of at most `maxSide` pixels either way. Decodes nothing.
bool IsImageWithin(std::string_view bytes, int maxSide);

}  // namespace wc
