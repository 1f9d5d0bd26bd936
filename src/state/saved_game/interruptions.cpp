#include "engine/motion/animator.h"
#include "state/hub/data_manager.h"
#include "ui/button_manager.h"
#include "ui/main_scene/main_scene_script.h"
#include "ui/popups/popup_helper.h"

namespace wc {

bool Data_Manager::IsGameRunning() const { return MainSceneScript::isGameStarted && !isGameOver; }

void Data_Manager::SaveRunningClassicGame() {
  if (IsGameRunning() && MainSceneScript::mode == GameMode::Classic) SaveGameData();
}

void Data_Manager::OnFocusChanged(bool hasFocus) {
  if (hasFocus) return;
  SaveRunningClassicGame();

  Button_Manager& buttons = *m_Button_Manager;
  if (!IsGameRunning() || !PopupHelper::popupStack.empty() || buttons.currentPopup == PopupType::PAUSE) return;
  buttons.PopupOpen(PopupType::PAUSE);
  // Nobody is watching it open.
  if (buttons.currentPopup == PopupType::PAUSE) buttons.currentPopupGO->Get<Animator>()->SetTrigger("idle");
}

}  // namespace wc
