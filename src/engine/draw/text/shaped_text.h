#pragma once

#include <vector>

#include "engine/draw/text/font_set.h"
#include "engine/draw/text/line_breaks.h"
#include "engine/draw/text/markup.h"
#include "engine/draw/text/typesetter.h"

namespace wc {

// Glyphs of one face, colour and size, or one sprite. It points into the `ShapedText` that it came from.
struct TextRun {
  const PangoGlyphItem* glyphs = nullptr;
  const Bitmap* sprite = nullptr;
  Vec2 origin{0, 0};  // start of the baseline, from the line's left end and the text's top; y runs down
  Rect spriteBox;     // from the origin
  float em = 0;
  float thickening = 0;
  std::optional<Color> color;
};

struct TextLine {
  float width = 0;
  std::vector<TextRun> runs;
};

// A text turned into glyphs and broken into lines. Lengths are those of text of the size `kShapingEm`.
class ShapedText {
 public:
  ShapedText(const TextBlock& block, FontSet& fonts, const Typesetter::SpriteSource& sprites);

  // A word that is wider than `width` sticks out, unless words may be split.
  void WrapAt(float width, bool splitWords = false);

  // Treats these units as words from now on. False, and nothing changes, if the text has no such larger units.
  bool KeepWhole(TextUnit unit);

  // Valid until the text is wrapped again.
  const std::vector<TextLine>& Lines() const { return lines_; }
  Vec2 Extent() const { return extent_; }
  bool LacksGlyphs() const;

 private:
  struct Piece {
    TextSpan span;
    int begin = 0, end = 0;  // bytes of the layout's text
    Bitmap picture;
    Rect pictureBox;
  };

  void SetAttributes(const std::vector<ByteRange>& unbroken);
  void ArrangeLines();
  void AddLine(const PangoLayoutLine& source);
  const Piece& PieceAt(int byte) const;

  std::vector<Piece> pieces_;
  LayoutPtr layout_;
  std::vector<TextLine> lines_;
  Vec2 extent_{0, 0};
  bool isJapanese_;
  bool lacksSprite_ = false;
};

}  // namespace wc
