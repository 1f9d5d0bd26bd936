#pragma once

#include <filesystem>

#include "support/player/player.h"

namespace wc {

// Walks the tour, and saves each screen in the folder as NAME.png. Prints the flaws, and the texts that had to shrink
// by more than a quarter, each with the first screen that has it.
void SaveTourPictures(const std::filesystem::path& folder, const Language& language, IntVec2 windowSize);

}  // namespace wc
