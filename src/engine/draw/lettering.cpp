/*
 * Turns blocks of text into rasters and caches the results under string keys, as whole texts and
 * as faces of single characters. A new text is handed to the worker, and its pixels come back
 * through a future that the sprite's loader takes. What the loader cannot take from there it
 * typesets itself, with the other typesetter.
 */
#include "engine/draw/lettering.h"

#include <fmt/core.h>

#include "engine/draw/frame_budget.h"

namespace wc {
namespace {

constexpr std::size_t kMostCached = 400;

Bitmap InlineSprite(std::string_view name) {
  const Sprite sprite(name);
  return sprite ? sprite.data()->load().bitmap : Bitmap{};
}

std::function<Raster()> Typeset(TextBlock block, float pixelsPerUnit, TextPass pass) {
  return [&lettering = Lettering::Get(), block = std::move(block), pixelsPerUnit, pass] {
    return lettering.Paint(block, pixelsPerUnit, pass);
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
  // The count is a trigger, not a limit: entries held elsewhere stay, however many they are. The
  // sweep comes before the lookup, which may add an empty pointer for the caller to fill.
  if (cache.size() > kMostCached) std::erase_if(cache, [](const auto& entry) { return entry.second.use_count() == 1; });
  return cache[key];
}

}  // namespace

DigitFace::Glyph& DigitFace::GlyphOf(char character) {
  Glyph& glyph = glyphs_[kCharacters.find(character)];
  if (glyph.advance < 0) {
    const TextBlock block{.text = {character}, .style = style_.Aligned(Align::kCenter), .language = "en"};
    glyph.advance = Lettering::Get().Measure(block).extent.x;
    glyph.outline.load = Typeset(block, pixelsPerUnit_, TextPass::kOutline);
    glyph.fill.load = Typeset(block, pixelsPerUnit_, TextPass::kFill);
  }
  return glyph;
}

Lettering::Lettering() : typesetter_(InlineSprite), asideTypesetter_(InlineSprite) {}

std::shared_ptr<TypesetText> Lettering::Request(const TextBlock& block, float pixelsPerUnit) {
  auto& text = EntryOf(texts_, fmt::format("{} {} {} {} {}", KeyOf(block.style, pixelsPerUnit), block.box.x,
                                           block.box.y, block.language, block.text));
  if (text) return text;

  text = std::make_shared<TypesetText>();
  const std::function<Raster()> typeset = Typeset(block, pixelsPerUnit, TextPass::kWhole);
  // The loader sits inside the text it refers to, so a shared pointer to that text here would keep
  // it alive for ever. The first load waits for the worker and uses the future up; a later one
  // finds it invalid and typesets again.
  text->sprite.load = [&pending = text->pending, typeset] { return pending.valid() ? pending.get() : typeset(); };
  // Inline sprites come from the sprite library, which belongs to the main thread.
  if (block.text.find("<sprite") != std::string::npos) return text;

  const auto job = std::make_shared<std::packaged_task<Raster()>>(
      [this, block, pixelsPerUnit] { return PaintWith(asideTypesetter_, block, pixelsPerUnit, TextPass::kWhole); });
  text->pending = job->get_future();
  worker_.Post([job] { (*job)(); });
  return text;
}

// Without a deadline a text counts as ready even while pending, and its loader then does the
// waiting.
bool Lettering::IsReady(const TypesetText& text) const {
  const auto& deadline = FrameBudget::Get().deadline();
  return !text.pending.valid() || !deadline || text.pending.wait_until(*deadline) == std::future_status::ready;
}

TextMetrics Lettering::Measure(const TextBlock& block) { return typesetter_.Measure(block); }

Raster Lettering::Paint(const TextBlock& block, float pixelsPerUnit, TextPass pass) {
  return PaintWith(typesetter_, block, pixelsPerUnit, pass);
}

Raster Lettering::PaintWith(Typesetter& typesetter, const TextBlock& block, float pixelsPerUnit, TextPass pass) {
  TextPicture picture = typesetter.Paint(block, pixelsPerUnit, pass);
  // From pixels counted down from the top left to units counted up from the centre: 100 by 40
  // pixels with the centre at (50, 10) span (-50, -30) to (50, 10), which at 2 pixels a unit is
  // (-25, -15) to (25, 5).
  const Vec2 min = Vec2(-picture.centre.x, picture.centre.y - picture.bitmap.height);
  const Vec2 max = min + Vec2(picture.bitmap.width, picture.bitmap.height);
  return {std::move(picture.bitmap), {min / pixelsPerUnit, max / pixelsPerUnit}};
}

std::shared_ptr<DigitFace> Lettering::DigitsOf(const TextStyle& style, float pixelsPerUnit) {
  auto& face = EntryOf(faces_, KeyOf(style, pixelsPerUnit));
  if (!face) face = std::make_shared<DigitFace>(style, pixelsPerUnit);
  return face;
}

}  // namespace wc
