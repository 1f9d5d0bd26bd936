#include "engine/draw/text.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "engine/draw/camera.h"
#include "engine/draw/lettering.h"
#include "engine/draw/painter.h"

namespace wc {
namespace {

// The pixels that one unit of a label gets: exactly the screen's for an unscaled one, and otherwise in steps of the
// square root of 2, so that a label whose node is being scaled is not typeset in every frame.
float DensityOf(const Placement& placement) {
  const float steps = std::ceil(2 * std::log2(std::clamp(placement.restScale / kWorldPerCanvas, 0.25f, 8.f)) - 0.2f);
  return Camera::Get().PixelsPerUnit() * kWorldPerCanvas * std::exp2(steps / 2);
}

// A label scrolled well out of its view is not typeset; one that is about to come in is, so that it arrives whole.
bool IsOutOfSight(const Placement& placement, const TextStyle& style) {
  if (!placement.clip) return false;
  const Rect box = placement.toWorld(placement.rect);
  const float margin = 4 * style.size * placement.restScale;
  return box.max.y + margin < placement.clip->min.y || box.min.y - margin > placement.clip->max.y;
}

// An upright label at its own density is moved onto the pixel grid, where it is sharpest.
Transform Snapped(Transform toWorld, float density) {
  const Camera& camera = Camera::Get();
  if (toWorld.xAxis.y == 0 && std::abs(toWorld.xAxis.x * camera.PixelsPerUnit() - density) < 1e-3f) {
    toWorld.origin = camera.ScreenToWorld(glm::round(camera.WorldToScreen(toWorld.origin)));
  }
  return toWorld;
}

}  // namespace

void Text::Set(std::string_view text) {
  composer_ = nullptr;
  text_ = text;
}

void Text::SetNumber(long long number) { Set(std::to_string(number)); }

void Text::Compose(std::function<std::string()> composer) {
  composer_ = std::move(composer);
  composedIn_ = nullptr;
}

const std::string& Text::text() const {
  const Language* language = &Phrases::Get().language();
  if (composer_ && std::exchange(composedIn_, language) != language) text_ = composer_();
  return text_;
}

const Language& Text::LanguageInUse() const { return fixedLanguage_ ? *fixedLanguage_ : Phrases::Get().language(); }

TextMetrics Text::Measure() const {
  return Lettering::Get().Measure({text(), style, node().LocalRect().Size(), std::string(LanguageInUse().tag)});
}

void Text::Draw(Painter& painter, const Placement& placement) {
  if (text().empty() || IsOutOfSight(placement, style)) return;
  const float density = DensityOf(placement);
  if (density != drawnDensity_ || style != drawn_.style) {
    drawnDensity_ = density;
    drawn_ = {.style = style};
    digits_ = nullptr;
  }
  if (text_.find_first_not_of(DigitFace::kCharacters) == text_.npos) return DrawNumber(painter, placement, density);
  DrawWords(painter, placement, density);
}

void Text::DrawWords(Painter& painter, const Placement& placement, float density) {
  const Vec2 box = placement.rect.Size();
  // One request at a time, or a window that is being resized would queue them faster than they are set.
  if (!nextWords_ && (drawn_.text != text_ || drawn_.box != box || drawn_.language != LanguageInUse().tag)) {
    drawn_ = {text_, style, box, std::string(LanguageInUse().tag)};
    nextWords_ = Lettering::Get().Request(drawn_, density);
  }
  if (nextWords_ && Lettering::Get().IsReady(*nextWords_)) words_ = std::exchange(nextWords_, nullptr);
  if (!words_) return;
  const Transform toWorld = placement.toWorld * Transform{.origin = placement.rect.Center()};
  painter.DrawSprite(words_->sprite, Snapped(toWorld, density), {.tint = kWhite.WithAlpha(placement.alpha)});
}

void Text::DrawNumber(Painter& painter, const Placement& placement, float density) {
  if (!digits_) digits_ = Lettering::Get().DigitsOf(style, density);
  float width = 0;
  for (char character : text_) width += digits_->GlyphOf(character).advance;

  const Rect& box = placement.rect;
  const float shrink = box.Size().x > 0 && width > box.Size().x ? box.Size().x / width : 1;
  const float share = style.align == Align::kLeft ? 0 : style.align == Align::kCenter ? 0.5f : 1;
  const Vec2 start{box.min.x + (box.Size().x - width * shrink) * share, box.Center().y};
  const Transform line = placement.toWorld * Transform::Of(start, Vec2(shrink));

  for (const auto part : {&DigitFace::Glyph::outline, &DigitFace::Glyph::fill}) {
    if (part == &DigitFace::Glyph::outline && style.outline.a == 0) continue;
    float x = 0;
    for (char character : text_) {
      DigitFace::Glyph& glyph = digits_->GlyphOf(character);
      const Transform toWorld = line * Transform{.origin = {x + glyph.advance / 2, 0}};
      painter.DrawSprite(glyph.*part, Snapped(toWorld, density), {.tint = kWhite.WithAlpha(placement.alpha)});
      x += glyph.advance;
    }
  }
}

}  // namespace wc
