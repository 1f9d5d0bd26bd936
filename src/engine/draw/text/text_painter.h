#pragma once

#include "engine/draw/text/shaped_text.h"

namespace wc {

// `scale` turns the shaped text's lengths into pixels; the lines are aligned in a box `boxWidth` pixels wide.
TextPicture PaintText(const ShapedText& text, const TextStyle& style, float boxWidth, float scale, TextPass pass);

}  // namespace wc
