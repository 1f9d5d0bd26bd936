/*
 * Puts the daily-reward button on the main menu and registers it with the hub, whose
 * CheckDailyReward decides at each OnEnable whether it takes presses.
 */
#include "rewards/daily_reward/side_buttons.h"

#include "state/hub/data_manager.h"
#include "ui/kit/kit.h"

namespace wc {
namespace {

constexpr float kOpeningDelay = 0.3f;

}  // namespace

void SideButtons::AddTo(Node& menu, Vec2 position) {
  Button& button =
      CaptionedButton(menu, "daily", "icons/gift", "DAILY_BUTTON", position, [] { Hub().OpenDailyPopup(); });
  auto& side = button.node().Add<SideButtons>();
  side.btnDaily = button;
  side.mark_ = Mark(button.node(), {36, 36});
  // CheckDailyReward calls Offer through this reference, so it has to be set before OnEnable runs.
  Hub().m_DailyRewardBtn = side;
}

void SideButtons::OnEnable() { Hub().CheckDailyReward(); }

void SideButtons::Offer(bool isDue) {
  StopAllSequences();
  mark_->SetActive(isDue);
  btnDaily->SetInteractable(isDue);
  btnDaily->SetEnabled(!isDue);  // deaf meanwhile, without the flicker of turning grey
  Invoke("open", kOpeningDelay, [this] { btnDaily->SetEnabled(true); });
}

}  // namespace wc
