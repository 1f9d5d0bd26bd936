#pragma once

#include <array>
#include <future>
#include <memory>
#include <string>
#include <unordered_map>

#include "base/current.h"
#include "base/worker.h"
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

// A text as a sprite, whose pivot is the centre of its block's box.
struct TypesetText {
  SpriteData sprite;
  std::future<Raster> pending;  // until its first pixels have been taken
};

// Typeset texts, shared between the labels that show the same thing. New ones are set on another thread, so that a
// popup full of words, or the first use of a large font, need not hold a frame up. That thread has fonts of its own,
// so that digits, measures and texts with pictures, which the main thread sets, never wait for it.
class Lettering : public Current<Lettering> {
 public:
  Lettering();

  std::shared_ptr<TypesetText> Request(const TextBlock& block, float pixelsPerUnit);
  // Waits for it, as far as the `FrameBudget` allows.
  bool IsReady(const TypesetText& text) const;
  std::shared_ptr<DigitFace> DigitsOf(const TextStyle& style, float pixelsPerUnit);

  // On the main thread.
  TextMetrics Measure(const TextBlock& block);
  Raster Paint(const TextBlock& block, float pixelsPerUnit, TextPass pass);

 private:
  static Raster PaintWith(Typesetter& typesetter, const TextBlock& block, float pixelsPerUnit, TextPass pass);

  Typesetter typesetter_;
  Typesetter asideTypesetter_;  // the worker's
  std::unordered_map<std::string, std::shared_ptr<TypesetText>> texts_;
  std::unordered_map<std::string, std::shared_ptr<DigitFace>> faces_;
  Worker worker_;  // last, so that it stops before what it uses is gone
};

}  // namespace wc
