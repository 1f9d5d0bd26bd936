#include "engine/draw/lettering.h"

#include <fmt/core.h>

namespace wc {
namespace {

constexpr std::size_t kMostCached = 400;

Bitmap InlineSprite(std::string_view name) {
  const Sprite sprite(name);
  return sprite ? sprite.data()->load().bitmap : Bitmap{};
}

std::function<Raster()> Typeset(TextBlock block, float pixelsPerUnit, TextPass pass) {
  return [block = std::move(block), pixelsPerUnit, pass] {
    TextPicture picture = Lettering::Get().typesetter().Paint(block, pixelsPerUnit, pass);
    const Vec2 min = Vec2(-picture.centre.x, picture.centre.y - picture.bitmap.height);
    const Vec2 max = min + Vec2(picture.bitmap.width, picture.bitmap.height);
    return Raster{std::move(picture.bitmap), {min / pixelsPerUnit, max / pixelsPerUnit}};
  };
}

std::string KeyOf(const TextStyle& style, float pixelsPerUnit) {
  const auto key = [](Color color) { return fmt::format("{} {} {} {}", color.r, color.g, color.b, color.a); };
  return fmt::format("{} {} {} {} {} {}", pixelsPerUnit, style.size, key(style.color), key(style.outline),
                     static_cast<int>(style.align), style.wrap);
}

// The place for `key`, after dropping from a full cache whatever no label holds.
template <class Cache>
auto& EntryOf(Cache& cache, const std::string& key) {
  if (cache.size() > kMostCached) std::erase_if(cache, [](const auto& entry) { return entry.second.use_count() == 1; });
  return cache[key];
}

}  // namespace

DigitFace::Glyph& DigitFace::GlyphOf(char character) {
  Glyph& glyph = glyphs_[kCharacters.find(character)];
  if (glyph.advance < 0) {
    const TextBlock block{.text = {character}, .style = style_.Aligned(Align::kCenter), .language = "en"};
    glyph.advance = Lettering::Get().typesetter().Measure(block).extent.x;
    glyph.outline.load = Typeset(block, pixelsPerUnit_, TextPass::kOutline);
    glyph.fill.load = Typeset(block, pixelsPerUnit_, TextPass::kFill);
  }
  return glyph;
}

Lettering::Lettering() : typesetter_(InlineSprite) {}

std::shared_ptr<SpriteData> Lettering::SpriteOf(const TextBlock& block, float pixelsPerUnit) {
  auto& sprite = EntryOf(texts_, fmt::format("{} {} {} {} {}", KeyOf(block.style, pixelsPerUnit), block.box.x,
                                             block.box.y, block.language, block.text));
  if (!sprite) {
    sprite = std::make_shared<SpriteData>();
    sprite->load = Typeset(block, pixelsPerUnit, TextPass::kWhole);
  }
  return sprite;
}

std::shared_ptr<DigitFace> Lettering::DigitsOf(const TextStyle& style, float pixelsPerUnit) {
  auto& face = EntryOf(faces_, KeyOf(style, pixelsPerUnit));
  if (!face) face = std::make_shared<DigitFace>(style, pixelsPerUnit);
  return face;
}

}  // namespace wc
