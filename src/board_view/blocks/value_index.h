#pragma once

#include <array>

namespace wc {

// The values that stand for the two solid obstacles wherever a value is needed for them.
inline constexpr int kWoodArtValue = 10000;
inline constexpr int kStoneArtValue = 10002;

// The value of each art slot. Art, layouts, animations and the block statistics are indexed alike; the music is not.
inline constexpr int kValueSlotCount = 16;
inline constexpr std::array<int, kValueSlotCount> kSlotValues{
    2, 4, 8, 16, 32, 64, 128, 256, 512, 1024, 2048, 4096, kWoodArtValue, kStoneArtValue, 8192, 16384};
inline constexpr int kWoodSlot = 12;
inline constexpr int kStoneSlot = 13;

// A value without a slot of its own has that of 2.
constexpr int ValueIndex(int value) {
  for (int slot = 0; slot < kValueSlotCount; ++slot) {
    if (kSlotValues[slot] == value) return slot;
  }
  return 0;
}

constexpr bool IsObstacleSlot(int slot) { return slot == kWoodSlot || slot == kStoneSlot; }

}  // namespace wc
