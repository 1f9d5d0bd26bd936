#pragma once

#include "engine/scene/node.h"

namespace wc {

// The current theme's landscape.
void BuildMenuScenery(Node& root);

// The main menu and the stage list side by side, with the animator that slides between them.
void BuildMenus(Node& root);

// The podium with its five singers, around the middle of the canvas.
void BuildBand(Node& root);

}  // namespace wc
