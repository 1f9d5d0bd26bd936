/*
 * Lays the baked sprites of a drawing out in rows on a grey sheet and labels them. The corners are
 * worked out first, since they also fix the sheet's size. Sprite pixels are then pasted while
 * captions and guides gather as SVG text, which is rendered once at the sheet's size and pasted
 * last, so that the marks lie over the sprites.
 */
#include "bake/art/contact_sheet.h"

#include <fmt/core.h>

#include <algorithm>
#include <glm/common.hpp>

#include "bake/art/sprite_baker.h"
#include "bake/art/svg_renderer.h"

namespace wc {
namespace {

constexpr int kSheetWidth = 1800;
constexpr int kGap = 16;
constexpr int kCaptionHeight = 44;
constexpr int kLetterWidth = 9;

struct Layout {
  std::vector<IntVec2> corners;
  IntVec2 size{kSheetWidth, 0};
};

Layout InRows(const std::vector<BakedSprite>& sprites) {
  Layout layout;
  IntVec2 pen{kGap, kGap};
  for (const auto& [entry, bitmap] : sprites) {
    const int width = std::max(bitmap.width, kLetterWidth * std::max<int>(entry.name.size(), 9));
    // The first sprite of a row never wraps, so one wider than the sheet still gets a place and
    // the sheet grows to hold it. A new row starts at the lowest edge reached so far, gap
    // included.
    if (pen.x > kGap && pen.x + width > kSheetWidth) pen = {kGap, layout.size.y};
    layout.corners.push_back(pen);
    pen.x += width + kGap;
    layout.size = glm::max(layout.size, {pen.x, pen.y + bitmap.height + kCaptionHeight + kGap});
  }
  return layout;
}

std::string Caption(const BakedSprite& sprite, IntVec2 corner) {
  const Vec2 size = sprite.entry.frame.Size();
  return fmt::format(R"(<text x="{0}" y="{1}">{2}<tspan x="{0}" dy="18" opacity=".6">{3:.0f} x {4:.0f}</tspan></text>)",
                     corner.x, corner.y + sprite.bitmap.height + 18, sprite.entry.name, size.x, size.y);
}

std::string Outline(Rect rect, std::string_view colour) {
  return fmt::format(R"(<path d="M{} {}H{}V{}H{}Z" stroke="{}"/>)", rect.min.x, rect.min.y, rect.max.x, rect.max.y,
                     rect.min.x, colour);
}

std::string Guides(const AtlasEntry& entry, IntVec2 corner) {
  std::string guides = R"(<path d="M-3 0H3M0 -3V3" stroke="#000"/>)";
  if (entry.frame != entry.bounds) guides += Outline(entry.frame, "#0cf");
  if (entry.stretch) guides += Outline(*entry.stretch, "#f03");
  // Bounds count y upward while the sheet counts it downward. With bounds.min.x at -10 and
  // bounds.max.y at 20, the pivot lies 10 units right of the corner and 20 below it; the negative
  // scale in the matrix turns the guides the same way.
  const Vec2 pivot = Vec2(corner) + Vec2(-entry.bounds.min.x, entry.bounds.max.y) * kAtlasPixelsPerUnit;
  return fmt::format(R"svg(<g transform="matrix({0} 0 0 -{0} {1} {2})" fill="none" stroke-width=".5">{3}</g>)svg",
                     kAtlasPixelsPerUnit, pivot.x, pivot.y, guides);
}

void Paste(Bitmap& sheet, const Bitmap& bitmap, IntVec2 corner) {
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      const Pixel over = bitmap.At(x, y);
      Pixel& under = sheet.At(corner.x + x, corner.y + y);
      for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b, &Pixel::a}) {
        // Colours are already multiplied by alpha, so the upper one is added whole: 100 at alpha
        // 128 over 200 gives 100 + 200 * 127 / 255 = 199.
        under.*channel = over.*channel + under.*channel * (255 - over.a) / 255;
      }
    }
  }
}

}  // namespace

Bitmap DrawContactSheet(std::string_view svg) {
  const std::vector<BakedSprite> sprites = BakeSprites(svg);
  const Layout layout = InRows(sprites);
  Bitmap sheet(layout.size.x, layout.size.y);
  std::ranges::fill(sheet.pixels, Pixel{0x73, 0x80, 0x8f, 0xff});

  std::string notes;
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    Paste(sheet, sprites[i].bitmap, layout.corners[i]);
    notes += Caption(sprites[i], layout.corners[i]) + Guides(sprites[i].entry, layout.corners[i]);
  }
  const std::string overlay = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" )"
                                          R"(font-family="sans-serif" font-size="16" fill="#fff">{}</svg>)",
                                          sheet.width, sheet.height, notes);
  Paste(sheet, RenderSvg(overlay), {0, 0});
  return sheet;
}

}  // namespace wc
