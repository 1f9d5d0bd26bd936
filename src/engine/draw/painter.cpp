#include "engine/draw/painter.h"

#include <algorithm>

#include "engine/draw/camera.h"

namespace wc {
namespace {

constexpr Color kBackground = Rgb(0x3b2650);
// A level is used until it would have to be magnified by more than this.
constexpr float kMostMagnification = 1.12f;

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

}  // namespace

Painter::Painter() : textures_([this] { Flush(); }) {}

void Painter::Paint(Node& root, Renderer& renderer) {
  renderer_ = &renderer;
  worldToPixels_ = Camera::Get().WorldToRenderer();
  Gather(root);
  renderer.BeginFrame(kBackground);
  for (const Item* item : sorted_) {
    const std::optional<Rect>& clip = item->placement.clip;
    clip_ = clip ? std::optional(worldToPixels_(*clip)) : std::nullopt;
    item->component->Draw(*this, item->placement);
  }
  Flush();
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
  sorted_.clear();
  for (const Item& item : items_) sorted_.push_back(&item);
  std::ranges::sort(sorted_, [](const Item* a, const Item* b) {
    return a->placement.key == b->placement.key ? a < b : a->placement.key < b->placement.key;
  });
}

const TextureSlot& Painter::Prepare(SpriteData& sprite, float worldPerUnit) {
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
  DrawFan(slot, Corners(source), toWorld * Transform::Of(target.min - source.min * stretch, stretch), ink);
}

void Painter::DrawFan(const TextureSlot& slot, std::span<const Vec2> points, const Transform& toWorld, Ink ink) {
  if (slot.texture) AddFan(&slot, points, toWorld, ink);
}

void Painter::Fill(const Rect& rect, const Transform& toWorld, Color color) {
  AddFan(nullptr, Corners(rect), toWorld, {.tint = color, .opaque = true});
}

void Painter::AddFan(const TextureSlot* slot, std::span<const Vec2> points, const Transform& toWorld, Ink ink) {
  Texture* texture = slot ? slot->texture : nullptr;
  const bool opaque = ink.opaque && ink.tint.a >= 1;
  const Batch* last = batches_.empty() ? nullptr : &batches_.back();
  if (!last || texture != last->texture || clip_ != last->clip || opaque != last->opaque) {
    batches_.push_back({texture, clip_, opaque, vertices_.size(), indices_.size()});
  }
  const Transform toPixels = worldToPixels_ * toWorld;
  const Pixel color = Premultiplied(ink);
  const int first = static_cast<int>(vertices_.size() - batches_.back().firstVertex);
  for (Vec2 point : points) vertices_.push_back({toPixels(point), color, slot ? UvAt(*slot, point) : Vec2{0, 0}});
  for (int i = 2; i < std::ssize(points); ++i) indices_.insert(indices_.end(), {first, first + i - 1, first + i});
}

Renderer& Painter::FlushedRenderer() {
  Flush();
  return *renderer_;
}

void Painter::Flush() {
  for (std::size_t i = 0; i < batches_.size(); ++i) {
    const Batch& batch = batches_[i];
    const bool isLast = i + 1 == batches_.size();
    const auto vertices = std::span(vertices_).first(isLast ? vertices_.size() : batches_[i + 1].firstVertex);
    const auto indices = std::span(indices_).first(isLast ? indices_.size() : batches_[i + 1].firstIndex);
    renderer_->Draw({batch.texture, vertices.subspan(batch.firstVertex), indices.subspan(batch.firstIndex), batch.clip,
                     batch.opaque});
  }
  batches_.clear();
  vertices_.clear();
  indices_.clear();
}

}  // namespace wc
