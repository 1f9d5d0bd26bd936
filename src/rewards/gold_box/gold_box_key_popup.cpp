/*
 * Opens a gold box for a collected key. GetCoin pays at once, lets the coins fly and closes the
 * popup two seconds later; a popup closed without it uses up the key and pays nothing.
 */
#include "rewards/gold_box/gold_box_key_popup.h"

#include "engine/draw/text.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/widgets/button.h"
#include "rewards/gold_box/gold_box_key.h"
#include "state/hub/data_manager.h"
#include "ui/button_manager.h"
#include "ui/popups/popup_close.h"

namespace wc {
namespace {

constexpr float kPayoutSeconds = 2;

}  // namespace

void GoldBoxKeyPopup::OnEnable() {
  getCoin = Hub().gameSettingDict["GOLD_BOX"];
  // PayGoldBox and SpendGoldBoxKey read this state too: if the button is interactable again by
  // then, they take it that a newer key has arrived.
  Buttons().m_ClassicGoldBoxBtn->SetInteractable(false);
  popupClose->onCloseComplete = [this] {
    if (!isClose) SpendGoldBoxKey();
  };
  coinText->Set(fmt::format("<sprite=icons/gold>{}", getCoin));
}

void GoldBoxKeyPopup::GetCoin() {
  if (std::exchange(isClose, true)) return;
  btnGet->SetInteractable(false);
  boxAnimator->SetTrigger("unlock");
  Data_Manager& hub = Hub();
  hub.Play_SFX(SFX::COIN_SOUND);
  PayGoldBox(getCoin);
  hub.CoinFly(btnGet->node().WorldPosition(), coinPos->WorldPosition(), true);
  Data_Manager::GA_Event_Service("Gold_reward", "GD_CLASSIC_KEY");

  Data_Manager::isSceneLoading = true;
  // Bound to the hub: the game must be let go even when the player has closed the popup by then.
  DelayedCall(hub.node(), kPayoutSeconds, [closer = popupClose] {
    // Cleared first, whether or not the popup still exists.
    Data_Manager::isSceneLoading = false;
    if (closer) closer->Close();
  });
}

}  // namespace wc
