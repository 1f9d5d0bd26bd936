#pragma once

#include <array>

#include "engine/scene/node.h"
#include "state/records/tables/game_data.h"

namespace wc {

class Gauge;
class Text;
class UICharacter;

// The classic best score, and the band: each animal that the player has met, with its way to its super form.
class StatsPopup : public Component {
 public:
  struct Seat {
    Ref<UICharacter> picture;
    Ref<Gauge> count;
    Ref<Node> star;     // once the costume is earned
    Ref<Node> unknown;  // in place of the three others
  };

  Ref<Text> m_HighScore_Label;
  std::array<Seat, kMusicLayerCount> seats;  // by value slot

  // Opens the card of that slot's animal, unless one is open.
  void Cell_Click(int idx);

  void OnEnable() override;
};

void BuildStatsPopup(Node& root);

}  // namespace wc
