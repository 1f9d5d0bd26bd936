/*
 * Takes a block of text through markup, shaping and line breaking to runs with positions. The
 * constructor joins the spans into one string for Pango and remembers in `pieces_` which bytes
 * came from which span; attributes then carry sizes, unbreakable stretches and room for sprites.
 * Each new width or set of attributes rebuilds `lines_` and `extent_`, whose runs point into the
 * layout and the pieces.
 */
#include "engine/draw/text/shaped_text.h"

#include <algorithm>

namespace wc {
namespace {

// In ems. A line is centred on the middle of its capitals, which looks right; the faces' own ascents do not.
constexpr float kCapitalHeight = 0.7f;
constexpr float kSpriteHeight = 1.15f;
constexpr float kSpriteMargin = 0.12f;

constexpr std::string_view kObjectCharacter = "\uFFFC";

// The box is centred on the middle of the capitals: at an em of 64 it runs from -59.2 to 14.4,
// around -22.4, which is half of the capitals' height above the baseline. The picture's height
// must not be 0.
Rect SpriteBox(const Bitmap& picture, float em) {
  const Vec2 size = Vec2(static_cast<float>(picture.width) / picture.height, 1) * kSpriteHeight * em;
  const Vec2 corner(kSpriteMargin * em, -(kCapitalHeight * em + size.y) / 2);
  return {corner, corner + size};
}

// The list takes ownership of the attribute. `end` is the first byte after the range.
void Insert(PangoAttrList* list, PangoAttribute* attribute, std::size_t begin, std::size_t end) {
  attribute->start_index = begin;
  attribute->end_index = end;
  pango_attr_list_insert(list, attribute);
}

}  // namespace

ShapedText::ShapedText(const TextBlock& block, FontSet& fonts, const Typesetter::SpriteSource& sprites)
    : isJapanese_(block.language.starts_with("ja")) {
  std::string text;
  for (TextSpan& span : ParseMarkup(block.text, block.style.size)) {
    // Pieces follow each other without gaps, which `PieceAt` relies on. A sprite without a picture
    // adds no text and no piece, so the next span begins at the same byte.
    Piece piece{.span = std::move(span), .begin = static_cast<int>(text.size())};
    if (!piece.span.sprite.empty()) {
      if (sprites) piece.picture = sprites(piece.span.sprite);
      if (piece.picture.pixels.empty()) {
        lacksSprite_ = true;
        continue;
      }
      piece.pictureBox = SpriteBox(piece.picture, piece.span.scale * kShapingEm);
      piece.span.text = kObjectCharacter;
    }
    text += piece.span.text;
    piece.end = static_cast<int>(text.size());
    pieces_.push_back(std::move(piece));
  }
  layout_ = fonts.NewLayout(text, block.language);
  SetAttributes(FindUnits(text, TextUnit::kWord));
}

// The units are found in the layout's own text, as their offsets must fit it. `kWord` goes through
// even without units, which takes back an earlier choice of larger ones.
bool ShapedText::KeepWhole(TextUnit unit) {
  const std::vector<ByteRange> units = FindUnits(pango_layout_get_text(layout_.get()), unit);
  if (units.empty() && unit != TextUnit::kWord) return false;
  SetAttributes(units);
  return true;
}

void ShapedText::WrapAt(float width, bool splitWords) {
  pango_layout_set_wrap(layout_.get(), splitWords ? PANGO_WRAP_WORD_CHAR : PANGO_WRAP_WORD);
  // The limit keeps a huge or infinite width within an int: 1e6 * 1024 Pango units is about half
  // of what one holds.
  pango_layout_set_width(layout_.get(), pango_units_from_double(std::min(width, 1e6f)));
  ArrangeLines();
}

bool ShapedText::LacksGlyphs() const {
  return lacksSprite_ || pango_layout_get_unknown_glyphs_count(layout_.get()) > 0;
}

// The new list replaces the old one entirely, so everything that the pieces need is put in again
// each time.
void ShapedText::SetAttributes(const std::vector<ByteRange>& unbroken) {
  const Owned<PangoAttrList, pango_attr_list_unref> list(pango_attr_list_new());
  Insert(list.get(), pango_attr_insert_hyphens_new(false), 0, PANGO_ATTR_INDEX_TO_TEXT_END);
  // Kana at their own widths, as on a poster: in full squares, long words look gappy and must shrink far.
  if (isJapanese_) Insert(list.get(), pango_attr_font_features_new("palt"), 0, PANGO_ATTR_INDEX_TO_TEXT_END);
  for (const auto& [begin, end] : unbroken) Insert(list.get(), pango_attr_allow_breaks_new(false), begin, end);
  for (const Piece& piece : pieces_) {
    // A different value from its neighbours' ends a run at each end of the piece; the painter has the real colour.
    const auto parity = static_cast<guint16>((&piece - pieces_.data()) % 2);
    Insert(list.get(), pango_attr_foreground_new(parity, 0, 0), piece.begin, piece.end);
    Insert(list.get(), pango_attr_scale_new(piece.span.scale), piece.begin, piece.end);
    if (piece.span.sprite.empty()) continue;
    // The left edge of the box is the margin, so adding it to the right edge leaves the same
    // margin on both sides. Heights stay 0 because `AddLine` works out its own.
    const PangoRectangle room{.width = pango_units_from_double(piece.pictureBox.max.x + piece.pictureBox.min.x)};
    Insert(list.get(), pango_attr_shape_new(&room, &room), piece.begin, piece.end);
  }
  pango_layout_set_attributes(layout_.get(), list.get());
  ArrangeLines();
}

void ShapedText::ArrangeLines() {
  lines_.clear();
  extent_ = {0, 0};
  for (const GSList* line = pango_layout_get_lines_readonly(layout_.get()); line; line = line->next) {
    AddLine(*static_cast<const PangoLayoutLine*>(line->data));
  }
}

// Runs are placed from left to right first; their baseline is added at the end, when the tallest
// one is known.
void ShapedText::AddLine(const PangoLayoutLine& source) {
  TextLine& line = lines_.emplace_back();
  float largestEm = 0;
  // A line without runs, as between two line feeds, still takes 1.2 * 64 = 76.8.
  float height = source.runs ? 0 : FaceTraits{}.lineHeight * kShapingEm;
  for (const GSList* node = source.runs; node; node = node->next) {
    const auto* glyphs = static_cast<const PangoGlyphItem*>(node->data);
    // The alternating attribute ends a run wherever a piece ends, so the piece at a run's first
    // byte holds for all of it.
    const Piece& piece = PieceAt(glyphs->item->offset);
    const bool isSprite = !piece.span.sprite.empty();
    const FaceTraits traits = isSprite ? FaceTraits{} : TraitsOf(glyphs->item->analysis.font);
    const float em = piece.span.scale * kShapingEm;
    line.runs.push_back({.glyphs = glyphs,
                         .sprite = isSprite ? &piece.picture : nullptr,
                         .origin = {line.width, traits.drop * em},
                         .spriteBox = piece.pictureBox,
                         .em = em,
                         .thickening = traits.thickening * em,
                         .color = piece.span.color});
    line.width += pango_units_to_double(pango_glyph_string_get_width(glyphs->glyphs));
    largestEm = std::max(largestEm, em);
    height = std::max(height, traits.lineHeight * em);
  }
  // For a height of 76.8 and an em of 64 the baseline lies 60.8 below the line's top: the capitals
  // are 44.8 high, which leaves 16 above and 16 below them.
  const float baseline = extent_.y + (height + kCapitalHeight * largestEm) / 2;
  for (TextRun& run : line.runs) run.origin.y += baseline;
  extent_ = {std::max(extent_.x, line.width), extent_.y + height};
}

// Finds the first piece that ends after `byte`: with pieces ending at 3 and 8, byte 3 belongs to
// the second. The last piece is left out of the search and is the answer when no other fits, so
// there must be at least one.
const ShapedText::Piece& ShapedText::PieceAt(int byte) const {
  return *std::partition_point(pieces_.begin(), pieces_.end() - 1, [byte](const Piece& p) { return p.end <= byte; });
}

}  // namespace wc
