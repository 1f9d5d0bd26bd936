#pragma once

#include "engine/scene/node.h"

namespace wc {

// The song of the running game: its cover in a ring that fills with the loop, over its title. It is 172 wide and
// reaches 52 above and 72 below `position`. It opens the music-set popup, or in a stage, whose song is fixed, the
// snapshot popup. One to a scene.
Node& AlbumWidget(Node& parent, Vec2 position);

}  // namespace wc
