#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "base/current.h"
#include "engine/assets/sprite.h"

namespace wc {

// One unit a pixel, with the pivot in the middle.
Raster CentredRaster(Bitmap bitmap);

// The baked art by name. Game code reaches it through `Sprite`.
class SpriteLibrary : public Current<SpriteLibrary> {
 public:
  explicit SpriteLibrary(std::filesystem::path bakedAssets) : folder_(std::move(bakedAssets)) {}

  Sprite Named(std::string_view name);
  Sprite Backdrop(const std::string& key);

  // The names that were asked for in vain.
  const std::set<std::string>& missing() const { return missing_; }

 private:
  void OpenAtlas(std::string_view atlas);
  void ReportMissing(std::string_view name);

  std::filesystem::path folder_;
  std::map<std::string, Sprite, std::less<>> sprites_;
  std::map<std::string, std::weak_ptr<SpriteData>> backdrops_;
  std::set<std::string> missing_;
};

}  // namespace wc
