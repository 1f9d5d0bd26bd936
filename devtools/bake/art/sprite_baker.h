#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/atlas_file.h"

namespace wc {

// The sprites of a drawing (see Drawing) in its order, each named by its id and trimmed to its ink and one clear pixel
// around it, which keeps its edge smooth when it turns. Throws ArtError.
std::vector<BakedSprite> BakeSprites(std::string_view svg);

}  // namespace wc
