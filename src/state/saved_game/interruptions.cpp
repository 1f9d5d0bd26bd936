/*
 * Saves the classic game and opens the pause popup when focus is lost; gaining focus does nothing.
 * Saving comes first under its own condition, so a finished game can be saved without the popup.
 */
#include "board/controller/game_manager.h"
#include "engine/motion/animator.h"
#include "state/hub/data_manager.h"
#include "ui/button_manager.h"
#include "ui/main_scene/main_scene_script.h"
#include "ui/popups/popup_helper.h"

namespace wc {

bool Data_Manager::IsGameRunning() const { return MainSceneScript::isGameStarted && !isGameOver; }

bool Data_Manager::IsClassicGameToKeep() const {
  if (!MainSceneScript::isGameStarted || MainSceneScript::mode != GameMode::Classic) return false;
  const Simulator* model = m_Game_Manager->currentSimulator.get();
  // A finished game is kept only if the model is over too and no score animation runs.
  return !isGameOver || (model && model->over && !isScoreAnim);
}

void Data_Manager::SaveRunningClassicGame(Durability durability) {
  if (IsClassicGameToKeep()) SaveGameData(durability);
}

void Data_Manager::OnFocusChanged(bool hasFocus) {
  if (hasFocus) return;
  SaveRunningClassicGame();

  Button_Manager& buttons = *m_Button_Manager;
  if (!IsGameRunning() || !PopupHelper::popupStack.empty() || buttons.currentPopup == PopupType::PAUSE) return;
  // Whether it opened is asked again below before its object is used.
  buttons.PopupOpen(PopupType::PAUSE);
  // Nobody is watching it open.
  if (buttons.currentPopup == PopupType::PAUSE) buttons.currentPopupGO->Get<Animator>()->SetTrigger("idle");
}

}  // namespace wc
