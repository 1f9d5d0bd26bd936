#include "engine/draw/text/typesetter.h"

#include <algorithm>

#include "engine/draw/text/text_painter.h"

namespace wc {
namespace {

constexpr float kSmallestShrink = 0.55f;
constexpr float kShrinkForSense = 0.91f;
constexpr int kSearchSteps = 5;
constexpr float kRoundingSlack = 1.001f;

// The value nearest to `bad` that the search finds to hold, given that `good` does.
float Bisect(float good, float bad, auto holds) {
  for (int step = 0; step < kSearchSteps; ++step) {
    const float middle = (good + bad) / 2;
    (holds(middle) ? good : bad) = middle;
  }
  return good;
}

// The share of its size at which something fits the room, 1 at most.
float ShareThatFits(Vec2 extent, Vec2 room) {
  float share = 1;
  for (int axis : {0, 1}) {
    if (room[axis] > 0 && extent[axis] > room[axis] * kRoundingSlack)
      share = std::min(share, room[axis] / extent[axis]);
  }
  return share;
}

// Centred lines look best at about equal lengths, without one word left over for the last.
void BalanceLines(ShapedText& text) {
  const std::size_t lineCount = text.Lines().size();
  const float widest = text.Extent().x + 1;
  text.WrapAt(Bisect(widest, widest / 2, [&](float width) {
    text.WrapAt(width);
    return text.Lines().size() <= lineCount;
  }));
}

// Breaks at the ends of clauses, or else of phrases, if that costs no more than a line and a little size. Returns the
// share of its size that the text keeps.
float BreakBySense(ShapedText& text, Vec2 room) {
  const std::size_t mostLines = text.Lines().size() + 1;
  bool hasTried = false;
  for (const TextUnit unit : {TextUnit::kClause, TextUnit::kPhrase}) {
    if (!text.KeepWhole(unit)) continue;
    hasTried = true;
    for (const float share : {1.f, kShrinkForSense}) {
      text.WrapAt(room.x / share);
      if (text.Lines().size() <= mostLines && ShareThatFits(text.Extent() * share, room) == 1) return share;
    }
  }
  if (hasTried) {
    text.KeepWhole(TextUnit::kWord);
    text.WrapAt(room.x);
  }
  return 1;
}

TextMetrics WrapToFit(ShapedText& text, Vec2 room, Align align) {
  const auto fitsAt = [&](float shrink) {
    text.WrapAt(room.x / shrink);
    return ShareThatFits(text.Extent() * shrink, room) == 1;
  };
  float shrink = 1;
  if (!fitsAt(shrink)) {
    if (!fitsAt(kSmallestShrink)) {
      text.WrapAt(room.x / kSmallestShrink, /*splitWords=*/true);
      return {.shrink = kSmallestShrink, .overflows = true};
    }
    shrink = Bisect(kSmallestShrink, 1, fitsAt);
    text.WrapAt(room.x / shrink);
  }
  if (text.Lines().size() > 1) shrink *= BreakBySense(text, room / shrink);
  if (align == Align::kCenter && text.Lines().size() > 1) BalanceLines(text);
  return {.shrink = shrink};
}

TextMetrics Fit(ShapedText& text, const TextBlock& block) {
  const float scale = block.style.size / kShapingEm;
  const Vec2 room = block.box / scale;
  const float share = ShareThatFits(text.Extent(), room);
  TextMetrics metrics{.shrink = std::max(share, kSmallestShrink), .overflows = share < kSmallestShrink};
  if (share < 1 && block.style.wrap && room.x > 0) metrics = WrapToFit(text, room, block.style.align);
  metrics.extent = text.Extent() * scale * metrics.shrink;
  metrics.lacksGlyphs = text.LacksGlyphs();
  return metrics;
}

}  // namespace

struct Typesetter::Fonts : FontSet {};

Typesetter::Typesetter(SpriteSource sprites) : fonts_(std::make_unique<Fonts>()), sprites_(std::move(sprites)) {}

Typesetter::~Typesetter() = default;

TextMetrics Typesetter::Measure(const TextBlock& block) {
  if (block.text.empty() || !(block.style.size > 0)) return {};
  ShapedText text(block, *fonts_, sprites_);
  return Fit(text, block);
}

TextPicture Typesetter::Paint(const TextBlock& block, float pixelsPerUnit, TextPass pass) {
  if (block.text.empty() || !(block.style.size > 0) || !(pixelsPerUnit > 0)) return {};
  ShapedText text(block, *fonts_, sprites_);
  const float scale = Fit(text, block).shrink * block.style.size / kShapingEm * pixelsPerUnit;
  return PaintText(text, block.style, block.box.x * pixelsPerUnit, scale, pass);
}

}  // namespace wc
