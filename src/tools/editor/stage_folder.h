#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace wc {

// The order in which people sort names: runs of digits compare by value, so 2.json comes before 10.json.
struct AlphanumComparatorFast {
  static int Compare(std::string_view x, std::string_view y);
};

// Names in natural order; none when the folder cannot be read.
std::vector<std::string> SubFolderNames(const std::filesystem::path& folder);
std::vector<std::string> JsonFileNames(const std::filesystem::path& folder);

// One more than the highest k among the folder's files backup_<mapName>_<k>.json.
long long FindBackupNumber(const std::filesystem::path& folder, const std::string& mapName);

// Copies a stage file, if there is one, to its next backup name. False when that fails.
bool BackUpStageFile(const std::filesystem::path& file);

}  // namespace wc
