#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace wc {

// By path below the assets: the text to read in place of that file's, or nothing to make it missing.
using AssetChanges = std::map<std::string, std::optional<std::string>>;

// Makes `overlay` a folder that reads like `original` but for the changes. What is unchanged is linked, not copied.
void MakeAssetOverlay(const std::filesystem::path& original, const std::filesystem::path& overlay,
                      const AssetChanges& changes);

}  // namespace wc
