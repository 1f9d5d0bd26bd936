/*
 * Builds the spinner popup and gives the hub the two calls that show and hide it. The indicator is
 * built once, starts inactive and is reused for each wait.
 */
#include "ui/popups/loading_indicator.h"

#include "state/hub/data_manager.h"
#include "ui/kit/kit.h"
#include "ui/popups/popup_frame.h"

namespace wc {

void BuildLoadingIndicator(Node& root) {
  Node& body = PopupShell(root);
  root.layer = kToastLayer;
  // Without a close event there is no action here for dismissing the spinner.
  root.Get<PopupHelper>()->closeEvent = nullptr;
  Picture(body, "kit/card", {0, 0}, {170, 170});
  Picture(body, "kit/spinner", {0, 4}, {100, 100}).node().Add<Animator>(kFastSpin);
  root.SetActive(false);
}

void Data_Manager::ShowLoadingIndicator() {
  // Turning it off also runs `PopupClose::OnDisable`, which clears the closing flag; left set, it
  // would make the next `CloseForce` return at once.
  m_LoadingScreen->SetActive(false);  // it may still be fading from the last wait
  m_LoadingScreen->SetActive(true);
}

void Data_Manager::HideLoadingIndicator() {
  if (!m_LoadingScreen->IsShown()) return;
  m_LoadingScreen->Get<PopupHelper>()->ForceRemove();
  // `Close` would be ignored while the spinner is still opening, and a short wait can end that
  // early.
  m_LoadingScreen->Get<wc::PopupClose>()->CloseForce();
}

}  // namespace wc
