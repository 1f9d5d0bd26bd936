#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "board/rules/stage/stage_assets.h"

namespace wc {

// Applies the operations to a tester model and gives a JSON array of the board dump after each. An operation is
// left, right, up, down, shuffle, hammer:X,Y, floor:X,Y, delete:V or clear:N. Throws for any other, for an item
// that the game would refuse there (V is 2 or 4), and for a bad file.
std::string Replay(const TextAssets& assets, const std::filesystem::path& stageFile,
                   const std::vector<std::string>& operations, std::uint64_t seed);

}  // namespace wc
