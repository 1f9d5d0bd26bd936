/*
 * Paints shaped text with Cairo and returns a bitmap trimmed to its ink, with the place of the
 * box's centre in it. Runs are first laid out around that centre and traced as paths, whose
 * extents give the size of the surface. All outlines go down before any fill, so that no run's
 * outline covers its neighbour. Until the pen is scaled, lengths are those of the shaped text.
 */
#include "engine/draw/text/text_painter.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <glm/common.hpp>

namespace wc {
namespace {

// In ems.
constexpr float kOutlineWidth = 0.22f;
constexpr float kOutlineDrop = 0.07f;

// Ink farther from the centre than this many pixels is cut off, so that no text outgrows a texture.
constexpr float kReach = 4096;

using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;
using Pen = Owned<cairo_t, cairo_destroy>;

// A run at its place: in the shaped text's lengths, from the centre of the box.
struct PlacedRun {
  // Points into the `ShapedText`, which must stay unwrapped while this is in use.
  const TextRun* run;
  Vec2 origin;
  // Null for a sprite.
  Owned<cairo_path_t, cairo_path_destroy> path;
  // Includes the room for an outline around glyphs; for a sprite it is exactly the box that the
  // picture fills.
  Rect ink;
};

// Measured from the centre: a line of 120 in a box of 200 starts at -100, -60 or -20 for left,
// centre and right.
float LineStart(Align align, float lineWidth, float boxWidth) {
  if (align == Align::kLeft) return -boxWidth / 2;
  return align == Align::kRight ? boxWidth / 2 - lineWidth : -lineWidth / 2;
}

PlacedRun Place(cairo_t* tracer, const TextRun& run, Vec2 origin) {
  if (run.sprite) return {&run, origin, nullptr, {origin + run.spriteBox.min, origin + run.spriteBox.max}};
  // The tracer is shared by all runs, so the path of the one before must go first.
  cairo_new_path(tracer);
  cairo_move_to(tracer, origin.x, origin.y);
  pango_cairo_glyph_string_path(tracer, run.glyphs->item->analysis.font, run.glyphs->glyphs);
  double left, top, right, bottom;
  cairo_path_extents(tracer, &left, &top, &right, &bottom);
  // Half of the stroke lies outside the glyph, and the dropped copy reaches further down: 0.18 em
  // in all, or 11.52 at an em of 64. The other sides get the same, and `Trimmed` removes the
  // excess.
  const Vec2 margin(run.em * (kOutlineWidth / 2 + kOutlineDrop));
  return {&run,
          origin,
          decltype(PlacedRun::path)(cairo_copy_path(tracer)),
          {Vec2(left, top) - margin, Vec2(right, bottom) + margin}};
}

std::vector<PlacedRun> PlaceRuns(const ShapedText& text, Align align, float boxWidth) {
  // Unbounded, because glyphs outside a surface leave no path.
  const Surface nowhere(cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr));
  const Pen tracer(cairo_create(nowhere.get()));
  std::vector<PlacedRun> placed;
  for (const TextLine& line : text.Lines()) {
    const Vec2 start(LineStart(align, line.width, boxWidth), -text.Extent().y / 2);
    for (const TextRun& run : line.runs) placed.push_back(Place(tracer.get(), run, start + run.origin));
  }
  return placed;
}

// Overlapping strokes of a translucent colour must not add up, so they are painted opaque and faded together.
void WithColor(cairo_t* pen, Color color, auto paint) {
  // `paint` must draw with the pen's current source. Within the group that is the opaque colour;
  // the alpha comes in once, when the group is painted.
  if (color.a < 1) cairo_push_group(pen);
  cairo_set_source_rgb(pen, color.r, color.g, color.b);
  paint();
  if (color.a >= 1) return;
  cairo_pop_group_to_source(pen);
  cairo_paint_with_alpha(pen, color.a);
}

// The stroke straddles the edge, so a glyph grows by half of `strokeWidth` on each side. Stroking
// also clears the path, which leaves the pen empty for the next run.
void PaintGlyphs(cairo_t* pen, const PlacedRun& placed, float strokeWidth) {
  cairo_append_path(pen, placed.path.get());
  cairo_fill_preserve(pen);
  cairo_set_line_width(pen, strokeWidth);
  cairo_stroke(pen);
}

// The wide stroke is the costly part of a label: it is made once and stamped twice, in place and dropped.
void PaintOutline(cairo_t* pen, const std::vector<PlacedRun>& runs, Color color) {
  // Only the shape is kept here; the colour is applied when it is used as a mask.
  cairo_push_group_with_content(pen, CAIRO_CONTENT_ALPHA);
  cairo_set_antialias(pen, CAIRO_ANTIALIAS_FAST);
  float em = 0;
  for (const PlacedRun& placed : runs) {
    if (placed.path) PaintGlyphs(pen, placed, placed.run->em * kOutlineWidth);
    // One drop for the whole text, taken from its largest run, since the rim is moved as one
    // picture.
    em = std::max(em, placed.run->em);
  }
  const Owned<cairo_pattern_t, cairo_pattern_destroy> rim(cairo_pop_group(pen));
  WithColor(pen, color, [&] {
    cairo_mask(pen, rim.get());
    cairo_translate(pen, 0, em * kOutlineDrop);
    cairo_mask(pen, rim.get());
    // For an opaque colour no group restores the pen, so without this step the fills would be
    // painted too low.
    cairo_translate(pen, 0, -em * kOutlineDrop);
  });
}

// The stride counts bytes and may exceed the row's pixels, so it is applied before the cast.
std::uint32_t* Row(cairo_surface_t* surface, int y) {
  return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface) +
                                          y * cairo_image_surface_get_stride(surface));
}

void PaintSprite(cairo_t* pen, const Bitmap& sprite, Rect box) {
  const Surface source(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, sprite.width, sprite.height));
  for (int y = 0; y < sprite.height; ++y) {
    // Cairo's pixels are words with alpha in the top byte and colours already multiplied by it.
    // The channels are only moved into place, so the sprite's must be multiplied too.
    std::transform(&sprite.At(0, y), &sprite.At(0, y) + sprite.width, Row(source.get(), y),
                   [](Pixel p) { return std::uint32_t{p.a} << 24 | p.r << 16 | p.g << 8 | p.b; });
  }
  // Cairo has to be told that the pixels were written behind its back.
  cairo_surface_mark_dirty(source.get());
  cairo_save(pen);
  cairo_translate(pen, box.min.x, box.min.y);
  cairo_scale(pen, box.Size().x / sprite.width, box.Size().y / sprite.height);
  cairo_set_source_surface(pen, source.get(), 0, 0);
  cairo_paint(pen);
  cairo_restore(pen);
}

void PaintFill(cairo_t* pen, const PlacedRun& placed, Color textColor) {
  const TextRun& run = *placed.run;
  if (run.sprite) return PaintSprite(pen, *run.sprite, placed.ink);
  // A span's own colour replaces the text's, but the alpha is that of the text, so a half faded
  // label fades its coloured words as well.
  WithColor(pen, run.color.value_or(textColor).WithAlpha(textColor.a),
            [&] { PaintGlyphs(pen, placed, run.thickening); });
}

TextPicture Trimmed(cairo_surface_t* surface, IntVec2 size, IntVec2 centre) {
  // Finishes pending drawing before the pixels are read directly.
  cairo_surface_flush(surface);
  // Starting from an inverted box, the first pixel found sets both corners. If `last` is still -1
  // after the loop, nothing was drawn and the picture is empty.
  IntVec2 first = size, last(-1);
  for (int y = 0; y < size.y; ++y) {
    const std::uint32_t* row = Row(surface, y);
    int left = 0, right = size.x - 1;
    while (left <= right && !row[left]) ++left;
    while (left <= right && !row[right]) --right;
    if (left > right) continue;
    first = glm::min(first, {left, y});
    last = glm::max(last, {right, y});
  }
  if (last.y < 0) return {};
  // With the centre at (50, 20) and the first ink at (10, 5), the centre is (40, 15) in the
  // trimmed bitmap. It may lie outside of it.
  TextPicture picture{Bitmap(last.x - first.x + 1, last.y - first.y + 1), centre - first};
  for (int y = 0; y < picture.bitmap.height; ++y) {
    const std::uint32_t* row = Row(surface, first.y + y) + first.x;
    std::transform(row, row + picture.bitmap.width, &picture.bitmap.At(0, y), [](std::uint32_t argb) {
      return Pixel{std::uint8_t(argb >> 16), std::uint8_t(argb >> 8), std::uint8_t(argb), std::uint8_t(argb >> 24)};
    });
  }
  return picture;
}

}  // namespace

// `boxWidth` is in pixels, and `scale` is the pixels for one unit of the shaped text.
TextPicture PaintText(const ShapedText& text, const TextStyle& style, float boxWidth, float scale, TextPass pass) {
  const std::vector<PlacedRun> runs = PlaceRuns(text, style.align, boxWidth / scale);
  if (runs.empty()) return {};
  Rect ink = runs.front().ink;
  for (const PlacedRun& placed : runs) ink = {glm::min(ink.min, placed.ink.min), glm::max(ink.max, placed.ink.max)};
  // Rounded outwards with a pixel to spare for soft edges: a left edge of -10.3 at a scale of 2
  // becomes -20.6, then -21, then -22. With both corners held to the reach, a side is at most
  // 8192.
  const IntVec2 corner = glm::clamp(glm::floor(ink.min * scale) - 1.f, -kReach, kReach);
  const IntVec2 size = IntVec2(glm::clamp(glm::ceil(ink.max * scale) + 1.f, -kReach, kReach)) - corner;

  const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.x, size.y));
  const Pen pen(cairo_create(surface.get()));
  // Moved before it is scaled, because `corner` is in pixels. From here on the origin of the pen
  // is the centre of the box.
  cairo_translate(pen.get(), -corner.x, -corner.y);
  cairo_scale(pen.get(), scale, scale);
  // Pointed joins could stick out beyond the margin that `Place` allows for.
  cairo_set_line_join(pen.get(), CAIRO_LINE_JOIN_ROUND);
  // The surface is sized alike for every pass, and each picture carries its own centre, so an
  // outline and a fill made separately line up again.
  if (pass != TextPass::kFill && style.outline.a > 0) PaintOutline(pen.get(), runs, style.outline);
  if (pass != TextPass::kOutline) {
    for (const PlacedRun& placed : runs) PaintFill(pen.get(), placed, style.color);
  }
  return Trimmed(surface.get(), size, -corner);
}

}  // namespace wc
