#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "platform/folders.h"

namespace wc {

// What docs/settings.md describes.
struct ServiceSettings {
  std::string applicationId;
  std::string APIURI;
  std::string roundTripKey;  // never to be logged
  std::string ratingAddress;
  std::string privacyAddress;
  std::string termsAddress;
  std::filesystem::path gameServiceFolder;
  std::map<std::string, std::string, std::less<>> gameServiceIds;

  // The game service's identifier for a name such as "leaderboard_best_stage"; empty for an unknown name.
  std::string GameServiceId(std::string_view name) const;
};

// Reads settings.json of the assets, then that of the configuration folder over it. Whatever is wrong in the user's
// file is reported on stderr and skipped. Throws std::runtime_error when the shipped file is missing or damaged.
ServiceSettings LoadServiceSettings(const Folders& folders);

}  // namespace wc
