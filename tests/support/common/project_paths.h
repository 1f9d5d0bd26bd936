#pragma once

#include <filesystem>

namespace wc {

// A path in the checkout, such as "assets/StageData" or "tests/fixtures".
std::filesystem::path SourcePath(const std::filesystem::path& relative);

// A path in the build folder, such as "assets" or "bin/stagetool".
std::filesystem::path BuildPath(const std::filesystem::path& relative);

}  // namespace wc
