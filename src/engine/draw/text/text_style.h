#pragma once

#include "base/color.h"

namespace wc {

enum class Align { kLeft, kCenter, kRight };

struct TextStyle {
  float size = 32;  // of the em, in the units of the text's box
  Color color = kWhite;
  Color outline = kNoColor;  // a thick rim, dropped a little, for text on colour
  Align align = Align::kCenter;
  bool wrap = false;  // otherwise lines break only at "\n"

  constexpr TextStyle Sized(float newSize) const { return {newSize, color, outline, align, wrap}; }
  constexpr TextStyle Colored(Color newColor) const { return {size, newColor, outline, align, wrap}; }
  constexpr TextStyle Aligned(Align newAlign) const { return {size, color, outline, newAlign, wrap}; }
  constexpr TextStyle Wrapped() const { return {size, color, outline, align, true}; }
  bool operator==(const TextStyle&) const = default;
};

}  // namespace wc
