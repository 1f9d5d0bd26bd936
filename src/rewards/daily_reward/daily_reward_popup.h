#pragma once

#include "engine/scene/node.h"

namespace wc {

// Shows where the player stands in the seven-day cycle. However it is closed, it pays today's gold, twice over.
class DailyRewardPopup : public Component {
 public:
  // The gold of a day of the cycle, from 0, before it is doubled.
  static int GoldOfDay(int day);

  int dailyRewardTime = 0;  // the day shown

  // All three are ignored while `IsPlaying`.
  void GetButton() { Close(); }
  void CloseNoReward() { Close(); }
  void Close();
  bool IsPlaying() const;

  void OnEnable() override;

 private:
  void Claim();

  int getGold = 0;
};

void BuildDailyRewardPopup(Node& root);

}  // namespace wc
