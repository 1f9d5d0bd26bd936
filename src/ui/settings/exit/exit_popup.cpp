/*
 * Plays the exit popup out before removing it: `Close` fires the trigger and starts
 * `CloseSequence`, which waits for the animation and then has the button manager destroy the
 * current popup.
 */
#include "ui/settings/exit/exit_popup.h"

#include "engine/device.h"
#include "platform/window.h"
#include "state/hub/data_manager.h"
#include "ui/button_manager.h"
#include "ui/popups/popup_close.h"

namespace wc {

void ExitPopup::OnEnable() { Hub().state = MENU_STATE::EXIT; }

void ExitPopup::MoveAndroidApplicationToBack() { Device::Get().window.Minimise(); }

// `isClosing_` also covers the time when the animator is in "End" before or after "close" plays,
// so a second press starts no second sequence.
bool ExitPopup::IsPlaying() const { return isClosing_ || !animator->IsIn("End"); }

void ExitPopup::Close() {
  if (IsPlaying()) return;
  isClosing_ = true;
  animator->SetTrigger("close");
  StartSequence(CloseSequence());
}

Sequence ExitPopup::CloseSequence() {
  co_await PopupAnimationPlayed(animator);
  Buttons().PopupClose();
}

}  // namespace wc
