/*
 * Bakes each group of a drawing into a trimmed bitmap and its atlas entry. A group is measured at
 * one pixel a unit, rendered again at the atlas's scale in a box that just holds it, and cropped
 * to the pixels really painted. Rectangles stay y downward, as in the SVG, until they are turned
 * over for the entry.
 */
#include "bake/art/sprite_baker.h"

#include <algorithm>
#include <glm/common.hpp>

#include "bake/art/art_error.h"
#include "bake/art/drawing.h"
#include "bake/art/svg_renderer.h"

namespace wc {
namespace {

// In whole units, so that the pivot falls between pixels, with room for the clear edge.
Rect RoomFor(const Drawing& drawing, const Drawing::Group& group) {
  constexpr Rect kReach{{-2048, -2048}, {2048, 2048}};
  constexpr float kSpare = 4;
  const Rect ink = MeasureSvgInk(drawing.Isolate(group, kReach, 1));
  // The measured picture starts at -2048, so that is added back to get units: ink from 2040.5
  // means -7.5, which rounds down to -8 and with the spare room gives -12.
  return {glm::floor(ink.min + kReach.min) - kSpare, glm::ceil(ink.max + kReach.min) + kSpare};
}

struct PixelBox {
  IntVec2 min, max;  // `max` is the first pixel outside
};

PixelBox InkAndEdge(const Bitmap& bitmap) {
  const IntVec2 size{bitmap.width, bitmap.height};
  // The box starts inside out, so the first painted pixel sets both corners; a max.x still at 0
  // means there was none.
  PixelBox ink{size, {0, 0}};
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      if (bitmap.At(x, y).a > 0) ink = {glm::min(ink.min, {x, y}), glm::max(ink.max, {x + 1, y + 1})};
    }
  }
  if (ink.max.x == 0) throw ArtError("draws nothing");
  return {glm::max(ink.min - 1, 0), glm::min(ink.max + 1, size)};
}

Bitmap Cropped(const Bitmap& bitmap, PixelBox box) {
  Bitmap cropped(box.max.x - box.min.x, box.max.y - box.min.y);
  for (int y = 0; y < cropped.height; ++y) {
    std::copy_n(&bitmap.At(box.min.x, box.min.y + y), cropped.width, &cropped.At(0, y));
  }
  return cropped;
}

// Negating y swaps top and bottom: 2 to 5 becomes -5 to -2, so min stays below max.
Rect Upward(Rect rect) { return {{rect.min.x, -rect.max.y}, {rect.max.x, -rect.min.y}}; }

bool Encloses(Rect outer, Rect inner) { return outer.Contains(inner.min) && outer.Contains(inner.max); }

BakedSprite Bake(const Drawing& drawing, const Drawing::Group& group) {
  const Rect room = RoomFor(drawing, group);
  const Bitmap bitmap = RenderSvg(drawing.Isolate(group, room, kAtlasPixelsPerUnit));
  const PixelBox box = InkAndEdge(bitmap);
  // Pixel positions go back to units from the room's corner, so the bounds match the cropped
  // bitmap exactly.
  const Rect bounds{room.min + Vec2(box.min) / kAtlasPixelsPerUnit, room.min + Vec2(box.max) / kAtlasPixelsPerUnit};
  const Rect frame = group.frame.value_or(bounds);

  AtlasEntry entry{.name = group.id, .bounds = Upward(bounds), .frame = Upward(frame)};
  if (group.stretch) {
    if (!Encloses(bounds, *group.stretch) || !Encloses(frame, *group.stretch)) {
      throw ArtError("data-stretch must lie within the ink and the frame");
    }
    entry.stretch = Upward(*group.stretch);
  }
  return {std::move(entry), Cropped(bitmap, box)};
}

}  // namespace

std::vector<BakedSprite> BakeSprites(std::string_view svg) {
  const Drawing drawing(svg);
  std::vector<BakedSprite> sprites;
  for (const Drawing::Group& group : drawing.groups()) {
    try {
      sprites.push_back(Bake(drawing, group));
    } catch (const ArtError& error) {
      // The name is added here because the checks further down do not know which sprite they
      // serve.
      throw ArtError("sprite \"" + group.id + "\": " + error.what());
    }
  }
  return sprites;
}

}  // namespace wc
