#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/motion/animation.h"

namespace wc {

// What a block does on a trigger: "merge", "highnum", "create", "shake", "land_across" and "land_upright", each leading
// back to the state "End", as "idle" does at once. The events "smile", "gasp" and "calm" ask for a change of face.
AnimationLayer ReactionLayer();

// The block's whole state machine: the reactions, and then the layers of its song.
const AnimationLayers& BlockAnimation();

// A song's clips are timed as if every loop of music lasted this long.
inline constexpr float kSongSeconds = 8;

struct SongLayer {
  int index;
  std::string_view parameter;
};
inline constexpr std::array<SongLayer, 3> kSongLayers{
    {{1, "normalizeTimeFace"}, {2, "normalizeTimeEye"}, {3, "normalizeTimeMouth"}}};

std::string SongStateName(bool isVariantB, int slot);

}  // namespace wc
