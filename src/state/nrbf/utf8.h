#pragma once

#include <string>
#include <string_view>

namespace wc::nrbf {

// The text with each maximal run of bytes that begins no UTF-8 character, or begins one and breaks off, replaced by
// U+FFFD, as lenient readers of streams decode it. Valid text comes back as it is.
std::string ValidUtf8(std::string_view text);

}  // namespace wc::nrbf
