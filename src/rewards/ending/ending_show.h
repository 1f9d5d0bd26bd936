#pragma once

#include <array>
#include <string>

#include "engine/draw/particles.h"
#include "engine/motion/animation.h"

// How the ending moves: the curtain closes over the board, opens on the whole chorus, and closes again after the bow.

namespace wc {

// In the order in which they come on.
inline constexpr std::array kChorus{2, 4, 8, 16, 32, 64, 128, 256, 512, 1024, 2048, 4096, 8192};

// The name of a singer's node, which stands on its feet below "stage".
std::string ChorusPlaceName(int value);

// For the popup's root. It raises "reveal" as the curtain opens, "entrance" for each singer, and "title".
extern const AnimationLayer kEndingShow;
// For a beam of light that hangs from its lamp.
extern const AnimationLayer kBeamSweep;

extern const ParticleEffect kDragonTrail;
extern const ParticleEffect kFireworks;

}  // namespace wc
