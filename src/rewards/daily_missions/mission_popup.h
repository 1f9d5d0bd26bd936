#pragma once

#include <array>

#include "engine/scene/node.h"
#include "state/records/mission_file.h"

namespace wc {

class Button;

// Lists the day's missions and pays for them.
class MissionPopup : public Component {
 public:
  std::array<Ref<Button>, kDailyMissionCount> m_MissionButton;
  std::array<Ref<Node>, kDailyMissionCount> m_MissionMedal;  // in place of the button, once that has paid
  Ref<Button> m_MissionAllClear;
  Ref<Node> m_MissionAllComplete;
  Ref<Node> m_CoinDesPos;

  void ClickButton(int idx);
  void ClickAllClearButton();
  // Ignored while `IsPlaying`.
  void Close();
  bool IsPlaying() const;

  void OnEnable() override;

 private:
  void ShowPrizes();
  void Pay(const Button& button, int gold, const char* reportName);
};

void BuildMissionPopup(Node& root);

}  // namespace wc
