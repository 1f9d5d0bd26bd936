#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/color.h"

namespace wc {

// A stretch of text in one colour and size, or one inline sprite.
struct TextSpan {
  std::string text;  // valid UTF-8; empty for a sprite
  std::string sprite;
  std::optional<Color> color;
  float scale = 1;  // of the text's own size

  bool operator==(const TextSpan&) const = default;
};

// Splits a text at the tags that `TextBlock` lists. A tag left open lasts to the end, a closing tag without an opening
// one is dropped, and bytes that are not UTF-8 become U+FFFD. `baseSize` is what <size=N> is measured against.
std::vector<TextSpan> ParseMarkup(std::string_view text, float baseSize = 1);

}  // namespace wc
