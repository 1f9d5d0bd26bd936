#pragma once

#include "base/color.h"
#include "music/sound_set.h"
#include "state/records/tables/game_data.h"

namespace wc {

inline constexpr Color kUncollectedTint{0.46875f, 0.46875f, 0.46875f, 0.46875f};

// The song that must be playing for the piece to be collected.
constexpr SOUND_SET SetOf(const MusicCollectionData& piece) { return static_cast<SOUND_SET>(piece.musicIdx - 1); }

}  // namespace wc
