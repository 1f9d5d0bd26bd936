#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace wc {

// A node with the picture of every prize as a child, named like the prize table's `icon_name`. They are 160 across.
Node& PrizeIcons(Node& parent, Vec2 position, float scale);
// Shows that one and hides the others.
void ShowPrizeIcon(Node& icons, std::string_view iconName);

}  // namespace wc
