/*
 * Collects the running components of the shown nodes, sorts them by their placement's key and lets
 * each draw. What they draw becomes fans whose vertices are already in screen pixels, and these
 * wait in shared lists until a flush hands them to the renderer. A frame normally ends in one
 * flush, but the texture cache or a component that wants the renderer can force earlier ones. The
 * renderer, the view and the clip are set by `Paint`, so the drawing methods rely on being called
 * from within it.
 */
#include "engine/draw/painter.h"

#include <malloc.h>
#include <algorithm>
#include <cmath>

#include "engine/draw/camera.h"
#include "engine/draw/coverage.h"

namespace wc {
namespace {

constexpr Color kBackground = Rgb(0x3b2650);
// A level is used until it would have to be magnified by more than this.
constexpr float kMostMagnification = 1.12f;
// Pixels on screen from which a picture is drawn by the cells of its coverage.
constexpr float kLeastCellDrawing = 20'000;

// Additive ink gets alpha 0: in premultiplied blending the picture beneath then keeps its full
// weight and the colour is added to it. White at half alpha becomes (128, 128, 128, 128), or (128,
// 128, 128, 0) when additive.
Pixel Premultiplied(const Ink& ink) {
  const float alpha = std::clamp(ink.tint.a, 0.f, 1.f);
  const auto byte = [](float channel) { return static_cast<std::uint8_t>(std::clamp(channel, 0.f, 1.f) * 255 + 0.5f); };
  return {byte(ink.tint.r * alpha), byte(ink.tint.g * alpha), byte(ink.tint.b * alpha), byte(ink.additive ? 0 : alpha)};
}

Vec2 UvAt(const TextureSlot& slot, Vec2 point) {
  const Vec2 fromTopLeft{point.x - slot.bounds.min.x, slot.bounds.max.y - point.y};
  return slot.uv.min + fromTopLeft / slot.bounds.Size() * slot.uv.Size();
}

std::array<Vec2, 4> Corners(const Rect& rect) {
  return {rect.min, Vec2{rect.max.x, rect.min.y}, rect.max, Vec2{rect.min.x, rect.max.y}};
}

// The determinant gives the change in area under rotation too, and its sign only tells of
// mirroring. A rectangle of 100 by 50 at scale 2 has 4 * 5000 = 20,000 pixels, just enough to be
// drawn by cells.
float PixelArea(const Transform& toPixels, const Rect& rect) {
  const float determinant = toPixels.xAxis.x * toPixels.yAxis.y - toPixels.xAxis.y * toPixels.yAxis.x;
  return std::abs(determinant) * rect.Size().x * rect.Size().y;
}

// As the renderer clips: each edge is rounded by itself.
Rect WholePixels(const Rect& rect) {
  const auto snap = [](float value) { return std::round(std::clamp(value, 0.f, 65536.f)); };
  return {{snap(rect.min.x), snap(rect.min.y)}, {snap(rect.max.x), snap(rect.max.y)}};
}

}  // namespace

Painter::Painter() : textures_([this] { Flush(); }) {}

void Painter::Paint(Node& root, Renderer& renderer) {
  renderer_ = &renderer;
  worldToPixels_ = Camera::Get().WorldToRenderer();
  screen_ = Camera::Get().screenSize;
  isBegun_ = false;
  isWhole_ = true;
  Gather(root);
  for (const Item* item : sorted_) {
    const std::optional<Rect>& clip = item->placement.clip;
    clip_ = clip ? std::optional(WholePixels(worldToPixels_(*clip))) : std::nullopt;
    item->component->Draw(*this, item->placement);
  }
  Flush(true);
  textures_.EndFrame();
}

void Painter::StartAfresh() {
  textures_.StartAfresh();
  // What the last view decoded and typeset lies freed in the heap: give it back, while the curtain hides the cost.
  malloc_trim(0);
}

void Painter::Gather(Node& root) {
  items_.clear();
  VisitShown(root, [this](Node& node, const Placement& placement) {
    const bool isClippedAway = placement.clip && (placement.clip->Size().x <= 0 || placement.clip->Size().y <= 0);
    if (placement.alpha <= 0 || placement.toWorld.IsCollapsed() || isClippedAway) return false;
    for (const auto& component : node.components()) {
      if (component->hooks_.draw && component->IsRunning()) items_.push_back({component.get(), placement});
    }
    return true;
  });
  // Pointers are taken only now, since a growing `items_` may move its elements. Items with equal
  // keys compare by address, which is the order they were gathered in, so the order of drawing
  // does not change from frame to frame.
  sorted_.clear();
  for (const Item& item : items_) sorted_.push_back(&item);
  std::ranges::sort(sorted_, [](const Item* a, const Item* b) {
    return a->placement.key == b->placement.key ? a < b : a->placement.key < b->placement.key;
  });
}

const TextureSlot& Painter::Prepare(SpriteData& sprite, float worldPerUnit) {
  // Each level halves the density. A sprite of 4 pixels a unit shown at 2.2 needs 2.2 / 1.12 =
  // 1.96, so level 1 with its 2 is enough, while level 2 with 1 is too coarse. The view's x scale
  // stands for both axes.
  const float needed = worldPerUnit * worldToPixels_.xAxis.x / kMostMagnification;
  int level = 0;
  while (level + 1 < sprite.levels && sprite.pixelsPerUnit / (2 << level) >= needed) ++level;
  return textures_.Slot(sprite, level, *renderer_);
}

void Painter::DrawSprite(SpriteData& sprite, const Transform& toWorld, Ink ink) {
  const TextureSlot& slot = Prepare(sprite, toWorld.Magnification());
  DrawPart(slot, slot.bounds, slot.bounds, toWorld, ink);
}

void Painter::DrawPart(const TextureSlot& slot, const Rect& source, const Rect& target, const Transform& toWorld,
                       Ink ink) {
  if (source.Size().x <= 0 || source.Size().y <= 0 || target.Size().x <= 0 || target.Size().y <= 0) return;
  const Vec2 stretch = target.Size() / source.Size();
  // The points stay in the sprite's units, from which the texture coordinates are worked out, and
  // the stretch goes into the transform. From 0..10 onto 20..40 it is 2, and 5 lands on 30.
  const Transform toTarget = toWorld * Transform::Of(target.min - source.min * stretch, stretch);
  if (!slot.texture) return;
  if (ink.opaque || !slot.coverage || PixelArea(worldToPixels_ * toTarget, source) < kLeastCellDrawing) {
    return AddFan(&slot, Corners(source), toTarget, ink);
  }
  slot.coverage->FindRuns(slot.bounds, source, runs_);
  // Solid runs can be marked as hiding what is beneath them even when the sprite as a whole
  // cannot. Additive ones never are, since they need the picture below.
  for (const auto& [run, isSolid] : runs_) {
    AddFan(&slot, Corners(run), toTarget, {ink.tint, ink.additive, ink.opaque || (isSolid && !ink.additive)});
  }
}

void Painter::DrawFan(const TextureSlot& slot, std::span<const Vec2> points, const Transform& toWorld, Ink ink) {
  if (slot.texture) AddFan(&slot, points, toWorld, ink);
}

void Painter::Fill(const Rect& rect, const Transform& toWorld, Color color) {
  // `AddFan` takes the promise back when the colour's alpha is below 1.
  AddFan(nullptr, Corners(rect), toWorld, {.tint = color, .opaque = true});
}

void Painter::Shade(std::span<const Vec2> points, std::span<const Color> colors, const Transform& toWorld) {
  AddFan(nullptr, points, toWorld, {}, colors);
}

float Painter::UnitsPerPixel(const Transform& toWorld) const {
  return 1 / std::max((worldToPixels_ * toWorld).Magnification(), 1e-6f);
}

void Painter::AddFan(const TextureSlot* slot, std::span<const Vec2> points, const Transform& toWorld, Ink ink,
                     std::span<const Color> colors) {
  // A fan finds its vertices by index, because the list may move as it grows; the index has to be
  // read before they are added.
  Fan& fan = fans_.emplace_back(Fan{.texture = slot ? slot->texture : nullptr,
                                    .clip = clip_,
                                    .opaque = ink.opaque && ink.tint.a >= 1,
                                    .firstVertex = vertices_.size(),
                                    .vertexCount = points.size()});
  const Transform toPixels = worldToPixels_ * toWorld;
  const Pixel color = Premultiplied(ink);
  for (std::size_t i = 0; i < points.size(); ++i) {
    vertices_.push_back({toPixels(points[i]), colors.empty() ? color : Premultiplied({colors[i]}),
                         slot ? UvAt(*slot, points[i]) : Vec2{0, 0}});
  }
  Measure(fan, vertices_, screen_);
}

Renderer& Painter::FlushedRenderer() {
  // What was gathered so far belongs beneath the component's own triangles, so it goes out first.
  Flush();
  return *renderer_;
}

void Painter::Flush(bool endsFrame) {
  const bool isCovered = DropHidden(fans_, screen_);
  if (!std::exchange(isBegun_, true)) renderer_->BeginFrame(isCovered ? std::nullopt : std::optional(kBackground));
  // Only a frame that comes in a single flush can be compared with the last one. After an earlier
  // flush the picture may hold triangles that never were among the fans, so the cache forgets what
  // it knew.
  if (endsFrame && isWhole_) {
    frames_.Draw(fans_, vertices_, textures_.changes(), screen_, *renderer_, indices_);
  } else {
    frames_.Forget();
    DrawFans(*renderer_, fans_, vertices_, indices_);
  }
  isWhole_ = false;
  fans_.clear();
  vertices_.clear();
}

}  // namespace wc
