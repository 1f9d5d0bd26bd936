#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "base/bitmap.h"
#include "base/geometry.h"
#include "engine/draw/text/text_style.h"

namespace wc {

// A text and the room it has. It is centred in the box's height and aligned in its width, and shrinks until it fits.
struct TextBlock {
  // UTF-8 with the tags <color=#rrggbb>, <size=N>, <size=N%> (each with its closing tag) and <sprite=NAME>.
  // Anything else in angle brackets is plain text.
  std::string text;
  TextStyle style;
  Vec2 box{0, 0};        // 0 leaves that side unbounded; an unbounded width aligns to the box's centre point
  std::string language;  // a tag such as "en" or "zh-TW": picks glyph forms and line breaks

  bool operator==(const TextBlock&) const = default;
};

struct TextMetrics {
  Vec2 extent{0, 0};       // advance width and line heights after shrinking, without the outline
  float shrink = 1;        // the share of the style's size that is drawn
  bool overflows = false;  // too large for its box even at the smallest size allowed
  bool lacksGlyphs = false;
};

struct TextPicture {
  Bitmap bitmap;         // trimmed to the ink; empty when there is none
  IntVec2 centre{0, 0};  // where the centre of the box lies, in pixels from the bitmap's top left
};

// Glyphs drawn one by one need every outline beneath every fill.
enum class TextPass { kWhole, kOutline, kFill };

// Lays out and paints text in the game's own fonts. The layout does not depend on the density it is painted at.
class Typesetter {
 public:
  // Gives the picture of an inline sprite at any size, or an empty bitmap for an unknown name.
  using SpriteSource = std::function<Bitmap(std::string_view name)>;

  // Throws std::runtime_error, naming the file, when a font is missing. Fonts are opened at first use.
  explicit Typesetter(SpriteSource sprites);
  ~Typesetter();

  TextMetrics Measure(const TextBlock& block);
  TextPicture Paint(const TextBlock& block, float pixelsPerUnit, TextPass pass = TextPass::kWhole);

 private:
  struct Fonts;
  std::unique_ptr<Fonts> fonts_;
  SpriteSource sprites_;
};

}  // namespace wc
