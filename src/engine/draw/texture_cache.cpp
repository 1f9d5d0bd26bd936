/*
 * Supplies the texture slot a sprite is drawn from, making it again only when its place no longer
 * holds. Slots on the shared texture are good while their generation equals the cache's, so
 * raising that one number lets go of them all. Large pictures are instead looked up by id in
 * `own_`, where the frame of last use decides how long they stay. A miss loads the raster, halves
 * it once per level, measures it and then places it.
 */
#include "engine/draw/texture_cache.h"

#include <algorithm>
#include <bit>
#include <glm/common.hpp>

#include "engine/draw/coverage.h"

namespace wc {
namespace {

constexpr int kLargestShared = 320'000;  // pixels; anything bigger gets a texture of its own
constexpr long kOwnTextureFrames = 300;  // that a texture of its own is kept without being drawn

// Two channels at a time, each in sixteen bits of a word.
Pixel Average(Pixel a, Pixel b, Pixel c, Pixel d) {
  // Each sum stays within its sixteen bits: four times 255 plus the rounding 2 is 1022. The last
  // mask drops the bits that the shift pushes from the upper channel into the lower. Values 255,
  // 255, 0, 0 give 512 >> 2 = 128.
  constexpr std::uint32_t kEvenBytes = 0x00ff00ff;
  const auto mean = [&](int shift) {
    const auto pair = [shift](Pixel pixel) { return std::bit_cast<std::uint32_t>(pixel) >> shift & kEvenBytes; };
    return ((pair(a) + pair(b) + pair(c) + pair(d) + 0x00020002) >> 2 & kEvenBytes) << shift;
  };
  return std::bit_cast<Pixel>(mean(0) | mean(8));
}

// An odd side gains a clear pixel at the right or the bottom first.
Raster Halved(const Raster& full) {
  const Bitmap& source = full.bitmap;
  if (source.pixels.empty()) return full;
  const auto at = [&](int x, int y) { return x < source.width && y < source.height ? source.At(x, y) : Pixel{}; };
  Bitmap half((source.width + 1) / 2, (source.height + 1) / 2);
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      half.At(x, y) = Average(at(2 * x, 2 * y), at(2 * x + 1, 2 * y), at(2 * x, 2 * y + 1), at(2 * x + 1, 2 * y + 1));
    }
  }
  // The bounds grow with the padding so that the picture keeps its scale: 5 pixels become 3, which
  // cover 6/5 of the old width. The top left stays put because the padding is at the right and
  // bottom.
  const Vec2 size = full.bounds.Size() * Vec2(half.width, half.height) * 2.f / Vec2(source.width, source.height);
  const Vec2 topLeft{full.bounds.min.x, full.bounds.max.y};
  return {std::move(half), {{topLeft.x, topLeft.y - size.y}, {topLeft.x + size.x, topLeft.y}}};
}

// The one colour of every pixel of `area`, if it has one and it is opaque.
std::optional<Pixel> PlainColourOf(const Raster& raster, const Rect& area) {
  const Bitmap& bitmap = raster.bitmap;
  const IntVec2 size{bitmap.width, bitmap.height};
  const auto pixelAt = [&](Vec2 point) {
    // Clamped to `size` itself, not the last pixel, because the far corner is exclusive. Bounds
    // count upwards while bitmap rows run downwards, hence the flipped row in each `At`.
    return glm::clamp(IntVec2((point - raster.bounds.min) / raster.bounds.Size() * Vec2(size)), IntVec2(0), size);
  };
  const IntVec2 from = pixelAt(area.min), to = pixelAt(area.max);
  if (from.x >= to.x || from.y >= to.y) return std::nullopt;
  const Pixel colour = bitmap.At(from.x, size.y - 1 - from.y);
  for (int y = from.y; y < to.y; ++y) {
    for (int x = from.x; x < to.x; ++x) {
      if (bitmap.At(x, size.y - 1 - y) != colour) return std::nullopt;
    }
  }
  return colour.a == 255 ? std::optional(colour) : std::nullopt;
}

// A clear pixel all round keeps neighbours from bleeding into smooth sampling.
Bitmap Bordered(const Bitmap& bitmap) {
  Bitmap bordered(bitmap.width + 2, bitmap.height + 2);
  for (int y = 0; y < bitmap.height; ++y) std::copy_n(&bitmap.At(0, y), bitmap.width, &bordered.At(1, y + 1));
  return bordered;
}

}  // namespace

const TextureSlot& TextureCache::Slot(SpriteData& sprite, int level, Renderer& renderer) {
  TextureSlot& slot = sprite.slots[level];
  if (slot.ownTexture) {
    if (const auto own = own_.find(slot.ownTexture); own != own_.end()) {
      own->second.lastFrame = frame_;
      return slot;
    }
    // The texture has been forgotten, so the slot is loaded again whatever its generation says.
    slot.ownTexture = 0;
  } else if (slot.generation == generation_) {
    return slot;
  }

  Raster raster = sprite.load();
  for (int i = 0; i < level; ++i) raster = Halved(raster);
  slot.bounds = raster.bounds;
  slot.plainMiddle = sprite.stretch ? PlainColourOf(raster, *sprite.stretch) : std::nullopt;
  slot.coverage = Coverage::Of(raster.bitmap);
  if (!raster.bitmap.pixels.empty()) Place(raster.bitmap, slot, renderer);
  // Read after `Place`, which may start afresh and raise the generation; an earlier value would
  // leave the new slot stale at once. An empty raster is stamped too, so it is not loaded again at
  // every draw.
  slot.generation = generation_;
  ++uploads_;
  return slot;
}

void TextureCache::StartAfresh() {
  free_.Clear();
  ++generation_;
  ++changes_;
  // In frame 10 this drops what was last drawn in frame 8 or before.
  Forget(frame_ - 1);
}

void TextureCache::EndFrame() {
  ++frame_;
  // The sweep runs only every 300th frame, so a texture last drawn in frame 299 goes at 600, but
  // one last drawn in 300 stays until 900, unless `StartAfresh` comes first.
  if (frame_ % kOwnTextureFrames == 0) Forget(frame_ - kOwnTextureFrames);
}

void TextureCache::Forget(long unusedSince) {
  if (std::erase_if(own_, [&](const auto& entry) { return entry.second.lastFrame < unusedSince; }) > 0) ++changes_;
}

void TextureCache::Place(const Bitmap& bitmap, TextureSlot& slot, Renderer& renderer) {
  const IntVec2 size{bitmap.width, bitmap.height};
  if (size.x * size.y > kLargestShared || std::max(size.x, size.y) > kSharedSide / 2) {
    // Ids start at 1, as 0 marks a slot without its own texture, and are not reused, so an old
    // slot can't find another picture's texture.
    OwnTexture& own = own_[slot.ownTexture = ++lastOwn_];
    own = {renderer.CreateTexture(size), frame_};
    own.texture->Update({0, 0}, bitmap);
    ++changes_;
    slot.texture = own.texture.get();
    slot.uv = {{0, 0}, {1, 1}};
    return;
  }

  if (!shared_) shared_ = renderer.CreateTexture({kSharedSide, kSharedSide});
  std::optional<IntVec2> corner = free_.Reserve(size + 2);
  if (!corner) {
    // Draws still waiting must be carried out before their pixels are overwritten. No side exceeds
    // 1026 with its border, so the second `Reserve` has room on the emptied sheet.
    beforeReuse_();
    StartAfresh();
    corner = free_.Reserve(size + 2);
  }
  shared_->Update(*corner, Bordered(bitmap));
  slot.texture = shared_.get();
  // Leaves the border out: a picture 10 wide reserved at 0 spans 1/2048 to 11/2048.
  slot.uv = {Vec2(*corner + 1) / float{kSharedSide}, Vec2(*corner + 1 + size) / float{kSharedSide}};
}

}  // namespace wc
