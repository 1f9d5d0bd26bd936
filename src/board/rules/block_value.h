#pragma once

#include <bit>

namespace wc {

inline constexpr int kMaxBlockValue = 16384;

// When a stage is cleared, each move left pays these points and doubles a block below this value.
inline constexpr int kPointsPerMoveLeft = 100;
inline constexpr int kMoveBonusValueCap = 1024;

// The values 2 to 4096 can be asked for by a goal and spawned; tables over them have one entry each.
inline constexpr int kTargetValueCount = 12;
inline constexpr int kMaxTargetValue = 1 << kTargetValueCount;

constexpr bool IsBlockValue(int value) {
  return value >= 2 && value <= kMaxBlockValue && std::has_single_bit(static_cast<unsigned>(value));
}
constexpr bool IsTargetValue(int value) { return IsBlockValue(value) && value <= kMaxTargetValue; }

// 2 is entry 0 and 4096 entry 11. For target values only.
constexpr int TargetEntry(int value) { return std::countr_zero(static_cast<unsigned>(value)) - 1; }
constexpr int TargetValue(int entry) { return 2 << entry; }

}  // namespace wc
