/*
 * Draws sprites and plain colours into the rectangles that their placements give. An image with a
 * stretchable middle is laid out in nine pieces; another is fitted whole and may be cut to a part
 * or a sweep. Both ways ask the painter for a texture slot at a suitable scale, then pass shapes
 * in the sprite's or the node's coordinates with the transform that takes them to the world.
 */
#include "engine/draw/image.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <numbers>

#include "engine/draw/frame_budget.h"
#include "engine/draw/painter.h"

namespace wc {
namespace {

constexpr int kFanSteps = 64;

// What a texture's opaque pixel looks like under the tint.
Color Tinted(Color tint, Pixel pixel) {
  // The pixel's own alpha is left out, as it is taken to be opaque. A red of 51 under a tint of
  // 0.5 gives 0.1.
  return {tint.r * pixel.r / 255.f, tint.g * pixel.g / 255.f, tint.b * pixel.b / 255.f, tint.a};
}

bool HasArea(const Rect& rect) { return rect.Size().x > 0 && rect.Size().y > 0; }

Ink InkOf(const Image& image, const Placement& placement) {
  return {image.color.WithAlpha(image.color.a * placement.alpha), image.additive, image.sprite.data()->opaque};
}

// The size to choose a sprite's level by: that at rest, so that a popup springing open fetches each picture once,
// unless an animation has made it much larger.
float SteadyScale(const Placement& placement) {
  // With a rest scale of 1, a magnification of 1.2 still gives 1, while 2.6 gives 2.
  return std::max(placement.restScale, placement.toWorld.Magnification() / 1.3f);
}

// A new picture that is only fading in is not missed for a frame.
bool CanWait(const SpriteData& sprite, const Placement& placement) {
  // Once the alpha reaches 1 the picture is drawn even if the budget is spent, so it cannot be put
  // off for good.
  return placement.alpha < 1 && std::ranges::none_of(sprite.slots, &TextureSlot::texture) &&
         FrameBudget::Get().IsSpent();
}

Vec2 FitScale(Image::Fit fit, Vec2 room, Vec2 content) {
  // Content of 100 by 100 in a room of 200 by 100 has the ratios 2 and 1: contain takes 1 for
  // both, cover takes 2, and stretch keeps them apart.
  const Vec2 ratio = room / content;
  if (fit == Image::Fit::kStretch) return ratio;
  return Vec2(fit == Image::Fit::kContain ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y));
}

void DrawSweep(Painter& painter, const TextureSlot& slot, const Rect& area, const Image& image,
               const Transform& toWorld, Ink ink) {
  const float turn = std::clamp(image.fillAmount, 0.f, 1.f);
  // Rounded up, with the last angle held to the exact turn: 0.3 takes 20 steps, and the last ends
  // at 0.3 instead of 20/64.
  const int steps = static_cast<int>(std::ceil(turn * kFanSteps));
  std::array<Vec2, kFanSteps + 2> points{area.Center()};
  for (int i = 0; i <= steps; ++i) {
    const float angle = std::min(static_cast<float>(i) / kFanSteps, turn) * 2 * std::numbers::pi_v<float>;
    Vec2 reach{std::sin(angle), std::cos(angle)};
    // Pushes the point from the circle out to the square around it: at 45 degrees (0.71, 0.71)
    // becomes (1, 1). Step 8 falls on that angle, so the corner is not cut off.
    if (image.cut == Image::Cut::kSweep) reach /= std::max(std::abs(reach.x), std::abs(reach.y));
    points[i + 1] = area.Center() + reach * area.Size() * 0.5f;
  }
  painter.DrawFan(slot, std::span(points).first(steps + 2), toWorld, ink);
}

}  // namespace

void Image::Draw(Painter& painter, const Placement& placement) {
  if (!sprite || CanWait(*sprite.data(), placement)) return;
  if (sprite.data()->stretch && HasArea(placement.rect)) return DrawSliced(painter, placement);
  DrawWhole(painter, placement);
}

void Image::DrawSliced(Painter& painter, const Placement& placement) const {
  const Rect frame = sprite.Frame();
  const Rect middle = *sprite.data()->stretch;
  const Rect& rect = placement.rect;
  // The largest scale at which the rims still fit. Rims of 60 together in a rectangle 30 wide
  // allow 0.5, and the middle shrinks to nothing. The lower limit prevents a division by zero when
  // the middle is as large as the frame.
  const Vec2 room = rect.Size() / glm::max(frame.Size() - middle.Size(), Vec2(1e-3f));
  const float rim = std::min({rimScale, room.x, room.y});
  const TextureSlot& slot = painter.Prepare(*sprite.data(), SteadyScale(placement) * rim);

  const std::array<Vec2, 4> from{slot.bounds.min, middle.min, middle.max, slot.bounds.max};
  // The lower lines hang on the rectangle's min and the upper ones on its max, so the rims keep
  // their scale and the middle takes up the difference. Where the slot's bounds reach beyond the
  // frame, the picture reaches beyond the rectangle.
  const std::array<Vec2, 4> to{rect.min + (from[0] - frame.min) * rim, rect.min + (from[1] - frame.min) * rim,
                               rect.max + (from[2] - frame.max) * rim, rect.max + (from[3] - frame.max) * rim};
  const Ink ink = InkOf(*this, placement);
  // Software rendering fills a plain colour several times faster than a texture: worth a call of its own when large.
  const Vec2 middleSize = to[2] - to[1];
  // A middle of 400 by 300 is 120,000 and qualifies; the size is taken before `toWorld`.
  const bool isPlain = slot.plainMiddle && !additive && middleSize.x * middleSize.y > 100'000;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const auto piece = [&](const std::array<Vec2, 4>& lines) {
        return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
      };
      if (row != 1 || column != 1 || !isPlain) painter.DrawPart(slot, piece(from), piece(to), placement.toWorld, ink);
    }
  }
  if (isPlain) painter.Fill({to[1], to[2]}, placement.toWorld, Tinted(ink.tint, *slot.plainMiddle));
}

void Image::DrawWhole(Painter& painter, const Placement& placement) const {
  SpriteData& data = *sprite.data();
  // Without a frame of its own, the sprite is prepared once at scale 1 to learn its bounds.
  const Rect frame = data.frame ? *data.frame : painter.Prepare(data, 1).bounds;
  if (!HasArea(frame)) return;

  Transform toNode;
  if (HasArea(placement.rect)) {
    const Vec2 scale = FitScale(fit, placement.rect.Size(), frame.Size());
    // The shift brings the frame's centre, once scaled, onto the centre of the rectangle.
    toNode = Transform::Of(placement.rect.Center() - frame.Center() * scale, scale);
  }
  const Transform toWorld = placement.toWorld * toNode;
  const TextureSlot& slot = painter.Prepare(data, SteadyScale(placement) * toNode.Magnification());
  const Ink ink = InkOf(*this, placement);
  if (cut != Cut::kFromLeft)
    return DrawSweep(painter, slot, cut == Cut::kDisc ? frame : slot.bounds, *this, toWorld, ink);

  Rect shown = slot.bounds;
  if (fit == Fit::kCover && HasArea(placement.rect)) {
    // Covering overflows the room, so the rectangle is taken back into the sprite's coordinates to
    // cut there. At a scale of 2, a room 100 high shows 50 of the sprite's height.
    shown = {glm::max(shown.min, toNode.Unmap(placement.rect.min)),
             glm::min(shown.max, toNode.Unmap(placement.rect.max))};
  }
  // Source and target are the same rectangle, so the picture is cut and not squeezed: a quarter of
  // 0 to 80 shows 0 to 20.
  if (fillAmount < 1) shown.max.x = std::lerp(shown.min.x, shown.max.x, fillAmount);
  painter.DrawPart(slot, shown, shown, toWorld, ink);
}

void ColorFill::Draw(Painter& painter, const Placement& placement) {
  painter.Fill(placement.rect, placement.toWorld, color.WithAlpha(color.a * placement.alpha));
}

}  // namespace wc
