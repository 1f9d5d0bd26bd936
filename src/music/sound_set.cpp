/*
 * Keeps the table of songs and finds them by set. SongOf makes the range check, and SelectedBeat
 * relies on its null to fall back to SET_A.
 */
#include "music/sound_set.h"

#include <fmt/core.h>

#include "engine/device.h"
#include "state/records/tables/game_data.h"

namespace wc {
namespace {

// Indexed by the value of SOUND_SET, so the order must match the enum's.
constexpr Song kSongs[kMusicSetCount]{
    {'A', 8, "MUSIC_03"}, {'B', 8, "MUSIC_04"},      {'C', 8, "MUSIC_05"},      {'D', 8, "MUSIC_06"},
    {'E', 8, "MUSIC_07"}, {'F', 7.678f, "MUSIC_09"}, {'G', 7.998f, "MUSIC_10"}, {'H', 13.714f, "MUSIC_11"},
    {'I', 8, "MUSIC_12"}, {'J', 8, "MUSIC_13"},      {'K', 8, "MUSIC_14"},
};

}  // namespace

// Layer 2 of song A gives "A/8.wav", since the file is named by block value.
std::string Song::ClipKey(int layer) const { return fmt::format("{}/{}.wav", letter, ValueOfLayer(layer)); }

const Song* SongOf(SOUND_SET set) {
  const int index = static_cast<int>(set);
  return index >= 0 && index < kMusicSetCount ? &kSongs[index] : nullptr;
}

SOUND_SET SelectedBeat() {
  const auto stored = static_cast<SOUND_SET>(Settings().GetInt(kSelectedBeatKey));
  return SongOf(stored) ? stored : SOUND_SET::SET_A;
}

}  // namespace wc
