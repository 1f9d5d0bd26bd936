/*
 * Counts board values by music layer; adding and removing map a value alike, so the two cancel
 * out.
 */
#include <bit>

#include "state/hub/data_manager.h"

namespace wc {

int Data_Manager::returnArrayNum(int value) {
  constexpr int kHighestValue = 16384;
  // Anything but a power of two from 2 to 16384 falls to layer 0.
  if (value < 2 || value > kHighestValue || !std::has_single_bit(static_cast<unsigned>(value))) return 0;
  // 2 gives layer 0 and 8 gives layer 2; 16384 would give 13 and is held to the last layer.
  return std::min(std::countr_zero(static_cast<unsigned>(value)) - 1, kMusicLayerCount - 1);
}

void Data_Manager::BeatSoundAdd(int value) { ++Cell_Count[returnArrayNum(value)]; }

void Data_Manager::BeatSoundRemove(int value) { --Cell_Count[returnArrayNum(value)]; }

}  // namespace wc
