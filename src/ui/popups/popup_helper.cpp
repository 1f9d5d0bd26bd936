#include "ui/popups/popup_helper.h"

#include "music/beat/sound_manager.h"
#include "state/hub/data_manager.h"

namespace wc {

bool PopupHelper::Close() {
  const PopupHelper* top = GetLastPopup();
  if (!top || !top->closeEvent) return false;
  top->closeEvent();
  return true;
}

void PopupHelper::OnEnable() {
  popupStack.push_back(this);
  Hub().cannotMove = true;
  if (popupStack.size() == 1 && soundEffect) Music().SetLowPass(true);
}

void PopupHelper::ForceRemove() {
  if (std::erase(popupStack, this) == 0 || !popupStack.empty()) return;
  Hub().cannotMove = false;
  if (soundEffect && Hub().m_Sound_Manager) Music().SetLowPass(false);
}

}  // namespace wc
