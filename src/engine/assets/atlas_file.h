#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/bitmap.h"
#include "base/geometry.h"

namespace wc {

// Baked pixels for each unit of the art (one unit of the 720 by 1280 canvas).
inline constexpr float kAtlasPixelsPerUnit = 2;

// One sprite of an atlas. Lengths are in units of the art, y upward, measured from the sprite's pivot.
struct AtlasEntry {
  std::string name;
  Rect bounds;                  // what the pixels cover
  Rect frame;                   // the body that a widget's rectangle maps to; shadows and tails reach beyond it
  std::optional<Rect> stretch;  // for a sliced sprite: the middle that stretches, while the rim keeps its size
  IntVec2 pixelSize{0, 0};
  std::uint64_t offset = 0;  // of the pixels in the file
};

struct BakedSprite {
  AtlasEntry entry;  // `pixelSize` and `offset` are filled in when it is encoded
  Bitmap bitmap;
};

// The trimmed sprites of one drawing: an index, then raw pixels, so that one sprite is read without the others.
std::string EncodeAtlas(std::span<const BakedSprite> sprites);

// Both give nothing for a missing or damaged file.
std::optional<std::vector<AtlasEntry>> ReadAtlasIndex(const std::filesystem::path& file);
std::optional<Bitmap> ReadAtlasPixels(const std::filesystem::path& file, const AtlasEntry& entry);

}  // namespace wc
