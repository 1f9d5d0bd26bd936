#pragma once

#include "engine/scene/node.h"

namespace wc {

// For the first share of a day.
inline constexpr int kShareGold = 10;

// The tag on a share button that promises that gold.
Node& ShareBonusMark(Node& button, Vec2 position);

}  // namespace wc
