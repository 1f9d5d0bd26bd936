#pragma once

#include <array>
#include <memory>
#include <string>
#include <unordered_map>

#include "base/current.h"
#include "engine/assets/sprite.h"
#include "engine/draw/text/typesetter.h"

namespace wc {

// The characters of counters, in one style and at one density. Numbers are put together from them, so that one that
// changes every frame costs no typesetting.
class DigitFace {
 public:
  static constexpr std::string_view kCharacters = "0123456789+-/X ";

  struct Glyph {
    SpriteData outline;
    SpriteData fill;
    float advance = -1;
  };

  DigitFace(TextStyle style, float pixelsPerUnit) : style_(style), pixelsPerUnit_(pixelsPerUnit) {}

  // Of one of `kCharacters`, around its own centre.
  Glyph& GlyphOf(char character);

 private:
  TextStyle style_;
  float pixelsPerUnit_;
  std::array<Glyph, kCharacters.size()> glyphs_;
};

// Typeset texts as sprites, shared between the labels that show the same thing.
class Lettering : public Current<Lettering> {
 public:
  Lettering();

  // Its pivot is the centre of the block's box.
  std::shared_ptr<SpriteData> SpriteOf(const TextBlock& block, float pixelsPerUnit);
  std::shared_ptr<DigitFace> DigitsOf(const TextStyle& style, float pixelsPerUnit);

  Typesetter& typesetter() { return typesetter_; }

 private:
  Typesetter typesetter_;
  std::unordered_map<std::string, std::shared_ptr<SpriteData>> texts_;
  std::unordered_map<std::string, std::shared_ptr<DigitFace>> faces_;
};

}  // namespace wc
