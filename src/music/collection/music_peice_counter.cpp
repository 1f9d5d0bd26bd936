/*
 * Writes the count each time it is enabled, held between 0 and the need: 7 of 5 shows "5/5".
 */
#include "music/collection/music_peice_counter.h"

#include "engine/draw/text.h"
#include "state/hub/data_manager.h"

namespace wc {

void MusicPeiceCounter::OnEnable() {
  const int have = std::max(0, Profile().GetExtraItem(musicID));
  const int need = Hub().gameSettingDict[musicID];
  counter->Set(fmt::format("{}/{}", std::min(have, need), need));
}

}  // namespace wc
