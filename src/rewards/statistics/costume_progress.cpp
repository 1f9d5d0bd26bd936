/*
 * Reads an animal's count from the hub, which must have been loaded before, and turns it into a
 * percentage.
 */
#include "rewards/statistics/costume_progress.h"

#include <algorithm>

#include "state/hub/data_manager.h"

namespace wc {

CostumeProgress CostumeProgress::OfSlot(int slot) {
  return {.made = Hub().m_GetNumCell[slot], .goal = GameData().hiddenCellTable[slot]};
}

int CostumeProgress::Percent() const {
  // Coming first, this also keeps a goal of 0 with nothing made from being divided. Below the goal
  // the cast cuts off: 199 of 200 gives 99.
  if (IsEarned()) return 100;
  return static_cast<int>(std::max(0.f, static_cast<float>(made) / static_cast<float>(goal) * 100));
}

}  // namespace wc
