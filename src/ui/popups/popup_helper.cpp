/*
 * Keeps the stack of shown popups, and with it the blocked board and the muffled music. `Close`
 * and `CloseAll` only run a popup's `closeEvent`; the popup leaves the stack when it is disabled
 * or calls `ForceRemove`.
 */
#include "ui/popups/popup_helper.h"

#include <algorithm>

#include "music/beat/sound_manager.h"
#include "state/hub/data_manager.h"
#include "ui/button_manager.h"

namespace wc {

bool PopupHelper::Close() {
  const PopupHelper* top = GetLastPopup();
  if (!top || !top->closeEvent) return false;
  top->closeEvent();
  return true;
}

Sequence PopupHelper::CloseAll() {
  constexpr int kTries = 20;  // not for ever: a popup may refuse the back key
  // A copy, because the stack changes during the waits below.
  const std::vector<Ref<PopupHelper>> open(popupStack.rbegin(), popupStack.rend());
  for (const Ref<PopupHelper>& popup : open) {
    // Twenty tries, 0.1 seconds apart, give each popup about two seconds.
    for (int tries = 0; tries < kTries && std::ranges::count(popupStack, popup.get()) > 0; ++tries) {
      if (popup->closeEvent) popup->closeEvent();
      co_await Seconds(0.1f);
    }
  }
}

void PopupHelper::OnEnable() {
  popupStack.push_back(this);
  Hub().cannotMove = true;
  if (popupStack.size() == 1 && soundEffect) Music().SetLowPass(true);
}

void PopupHelper::ForceRemove() {
  // A popup already off the stack, as when `OnDisable` follows `ForceRemove`, changes nothing
  // more.
  if (std::erase(popupStack, this) == 0 || !popupStack.empty()) return;
  // A hammer still waiting for its target keeps the board blocked.
  Hub().cannotMove = Hub().m_Button_Manager && Buttons().item_hammer_waiting;
  if (soundEffect && Hub().m_Sound_Manager) Music().SetLowPass(false);
}

}  // namespace wc
