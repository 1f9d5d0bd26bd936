#pragma once

#include "engine/scene/node.h"

namespace wc {

class PopupClose;

// Shows where the player stands in the seven-day cycle. However it is closed, it pays today's gold, twice over.
class DailyRewardPopup : public Component {
 public:
  // The gold of a day of the cycle, from 0, before it is doubled.
  static int GoldOfDay(int day);

  int dailyRewardTime = 0;  // the day shown
  Ref<PopupClose> closer;

  // Ignored while it is opening or closing.
  void Close();

 private:
  void Claim();
};

void BuildDailyRewardPopup(Node& root);

}  // namespace wc
