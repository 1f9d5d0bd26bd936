#pragma once

#include <algorithm>
#include <array>
#include <string>

#include "board/controller/game_manager.h"
#include "board_view/grid/bg_panel_script.h"
#include "state/hub/data_manager.h"
#include "support/player/board_play.h"

namespace wc {

// By item type.
using ItemCounts = std::array<int, kItemTypeCount>;

inline ItemCounts OwnedItems() {
  ItemCounts counts;
  for (int type = 0; type < kItemTypeCount; ++type) counts[type] = Profile().GetItemCount(static_cast<ItemType>(type));
  return counts;
}

// For `PlayerOptions::prepare`: the player owns exactly these.
inline std::function<void()> Owning(ItemCounts counts) {
  return [counts] {
    for (int index = 0; index < kItemTypeCount; ++index) {
      const auto type = static_cast<ItemType>(index);
      while (Profile().GetItemCount(type) > 0) Profile().UseItem(type);
      Profile().AddItem(type, counts[index]);
    }
  };
}

inline int Setting(const char* key) { return Hub().gameSettingDict[key]; }

// Gives the player that much gold in the middle of a game.
inline void SetGold(int gold) { Hub().UseCoin(Hub().m_Coin - gold); }

inline void TapCell(Player& player, IntVector cell) {
  player.TapAt(Player::PointAt(BackgroundCell(cell).node().WorldPosition()));
}

// Two taps on the same spot, as fast as a finger can.
inline void DoubleTap(Player& player, std::string_view name) {
  player.Until([&] { return player.CanTap(name) && !IsInMotion(*FindVisible(name)); }, name);
  const Vec2 point = player.PointOf(name);
  player.TapAt(point);
  player.TapAt(point);
}

inline int BlocksOnBoard() {
  const auto isLiving = [](const std::optional<SimCell>& cell) { return cell && !cell->willbedestroy; };
  return static_cast<int>(std::ranges::count_if(Board().currentSimulator->grid, isLiving));
}

}  // namespace wc
