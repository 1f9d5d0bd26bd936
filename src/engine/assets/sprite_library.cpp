/*
 * Hands out shared sprites and leaves the reading of their pixels to each one's `load`. An atlas
 * enters all its sprites when a name from it is first looked up, and they stay in `sprites_`;
 * backdrops are held weakly and go with their last handle. A missing name is logged once.
 */
#include "engine/assets/sprite_library.h"

#include <fmt/core.h>

#include "engine/assets/atlas_file.h"
#include "platform/files.h"
#include "platform/image_codec.h"

namespace wc {
namespace {

Bitmap OrReport(std::optional<Bitmap> bitmap, const std::filesystem::path& file) {
  if (!bitmap) LogError(fmt::format("cannot read the picture in {}", file.string()));
  return std::move(bitmap).value_or(Bitmap{});
}

}  // namespace

Raster CentredRaster(Bitmap bitmap) {
  // Measured before the bitmap is moved away: 4 by 2 pixels cover (-2, -1) to (2, 1).
  const Vec2 half = Vec2(bitmap.width, bitmap.height) * 0.5f;
  return {std::move(bitmap), {-half, half}};
}

Sprite SpriteLibrary::Named(std::string_view name) {
  if (const auto found = sprites_.find(name); found != sprites_.end()) return found->second;
  OpenAtlas(name.substr(0, name.rfind('/')));
  // Inserts nothing if the atlas brought the name. Otherwise the empty sprite stays as the answer,
  // so the atlas is not opened again for it.
  const auto [entry, isUnknown] = sprites_.emplace(name, Sprite());
  if (isUnknown) ReportMissing(name);
  return entry->second;
}

Sprite SpriteLibrary::Backdrop(const std::string& key) {
  if (auto shared = backdrops_[key].lock()) return Sprite(std::move(shared));
  const std::filesystem::path file = folder_ / key;
  if (std::error_code error; !std::filesystem::exists(file, error)) {
    ReportMissing(key);
    return {};
  }
  auto data = std::make_shared<SpriteData>();
  data->name = key;
  data->opaque = true;
  // Holds its own copy of the path, as it may run long after this call; a failed read gives an
  // empty bitmap.
  data->load = [file] { return CentredRaster(OrReport(DecodeImage(ReadFile(file).value_or("")), file)); };
  backdrops_[key] = data;
  return Sprite(std::move(data));
}

void SpriteLibrary::OpenAtlas(std::string_view atlas) {
  const std::filesystem::path file = folder_ / "art" / fmt::format("{}.atlas", atlas);
  for (const AtlasEntry& entry : ReadAtlasIndex(file).value_or(std::vector<AtlasEntry>{})) {
    auto data = std::make_shared<SpriteData>();
    data->name = fmt::format("{}/{}", atlas, entry.name);
    data->load = [file, entry] { return Raster{OrReport(ReadAtlasPixels(file, entry), file), entry.bounds}; };
    data->frame = entry.frame;
    data->stretch = entry.stretch;
    data->pixelsPerUnit = kAtlasPixelsPerUnit;
    data->levels = SpriteData::kMaxLevels;
    // `emplace` keeps an existing entry, so handles already given out still share its data when
    // another unknown name reopens the atlas.
    sprites_.emplace(data->name, Sprite(data));
  }
}

void SpriteLibrary::ReportMissing(std::string_view name) {
  if (missing_.emplace(name).second) LogError(fmt::format("there is no picture named {}", name));
}

}  // namespace wc
