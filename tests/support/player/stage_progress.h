#pragma once

#include "support/player/asset_overlay.h"

namespace wc {

// Game data with that many stages in each theme. The stages' files are not made.
AssetChanges WithStageCount(int count);

// For `PlayerOptions::prepare`: gives the first `count` stages of the theme one, two and three stars in turn.
void ClearStages(int theme, int count);

}  // namespace wc
