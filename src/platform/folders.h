#pragma once

#include <filesystem>

namespace wc {

struct Folders {
  std::filesystem::path data;    // the profile and the other saves
  std::filesystem::path cache;   // what can be fetched again
  std::filesystem::path config;  // stored settings and the user's overrides
  std::filesystem::path state;   // logs

  std::filesystem::path assets;       // read as they are written: stages, tables, phrases
  std::filesystem::path bakedAssets;  // made by the build: atlases, pictures, sounds
};

}  // namespace wc
