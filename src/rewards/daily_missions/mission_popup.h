#pragma once

#include <array>

#include "engine/scene/node.h"
#include "state/records/mission_file.h"

namespace wc {

class Button;
class PopupClose;

// Lists the day's missions and pays for them.
class MissionPopup : public Component {
 public:
  // A button that pays gold, and the picture that takes its place afterwards.
  struct Prize {
    Ref<Button> button;
    Ref<Node> medal;
  };

  std::array<Prize, kDailyMissionCount> m_MissionSession;
  Prize m_MissionAllClear;
  Ref<Node> m_CoinDesPos;
  Ref<PopupClose> closer;

  void ClickButton(int idx);
  void ClickAllClearButton();
  void Close();

  void OnEnable() override;

 private:
  void ShowPrizes();
  void Pay(const Prize& prize, int gold);
};

void BuildMissionPopup(Node& root);

}  // namespace wc
