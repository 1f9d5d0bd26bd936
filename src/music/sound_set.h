#pragma once

#include <string>

namespace wc {

// The eleven songs. Stored values are not range-checked, so everything that takes a set takes any value.
enum class SOUND_SET { SET_A, SET_B, SET_C, SET_D, SET_E, SET_F, SET_G, SET_H, SET_I, SET_J, SET_K };

// The stored setting that holds the song of classic games.
inline constexpr char kSelectedBeatKey[] = "SELECTED_BEAT";

struct Song {
  char letter;  // names the folder of its clips and its cover
  float loopSeconds;
  const char* titleKey;

  std::string ClipKey(int layer) const;
};

// Null for a value that is none of the eleven.
const Song* SongOf(SOUND_SET set);

// The stored choice of song; one that is none of the eleven, from a damaged or hand-edited setting, reads as the first.
SOUND_SET SelectedBeat();

// The block value that sings a layer.
constexpr int ValueOfLayer(int layer) { return 2 << layer; }

}  // namespace wc
