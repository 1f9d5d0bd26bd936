/*
 * Opens and closes popups while keeping the hub's menu state in step. A popup is either
 * instantiated from the template of its kind and destroyed on closing, or is an existing window
 * that is shown and hidden. Both ways of opening first ask `MayOpenPopup`, and both ways of
 * closing restore the menu state before the window goes.
 */
#include "engine/scene/scenes.h"
#include "state/hub/data_manager.h"
#include "ui/button_manager.h"
#include "ui/main_scene/main_scene_script.h"
#include "ui/popups/popup_close.h"
#include "ui/tutorial/ui_tutorial.h"

namespace wc {
namespace {

// The state must be NONE, so while a popup holds another state a further `PopupOpen` is silently
// refused.
bool MayOpenPopup() {
  return !Hub().isGameOver && !Data_Manager::isSceneLoading && Hub().state == MENU_STATE::NONE &&
         !UITutorial::currentTutorial;
}

void PlayOpeningSounds() {
  Hub().Play_SFX(SFX::BUTTON_SOUND);
  Hub().Play_SFX(SFX::MOVE_SOUND);
}

void RestoreStateWithClick() {
  using enum MENU_STATE;
  RestoreMenuState({{"Result", RESULT}, {"GameOverPopup", CONTINUE}, {"DescriptionWindow", STATS}});
  Hub().Play_SFX(SFX::BUTTON_SOUND);
}

}  // namespace

// Needs a button manager in the hub; code that may run without one tests `m_Button_Manager` first,
// as `PopupHelper::ForceRemove` does.
Button_Manager& Buttons() { return *Hub().m_Button_Manager; }

// Neither asks `MayOpenPopup` nor records the current popup; `PopupOpen` does both around it.
Node& Button_Manager::PopupInstantiate(PopupType popup) {
  Node* instance = Scenes::Get().Instantiate(PopupAddress(popup), *Hub().PopupRoot);
  if (!instance) Fatal("there is no template " + PopupAddress(popup));
  if (auto* closer = instance->Get<wc::PopupClose>()) closer->popupType = popup;
  return *instance;
}

void Button_Manager::PopupOpen(PopupType popup) {
  if (!MayOpenPopup()) return;
  if (popup == PopupType::SETTING) Hub().state = MENU_STATE::MENU;
  currentPopupGO = PopupInstantiate(popup);
  currentPopup = popup;
  PlayOpeningSounds();
}

void Button_Manager::PopupOpen(Node& window) {
  if (!MayOpenPopup()) return;
  // An existing window has no kind at hand, so its name is compared with the template's address.
  if (window.name == PopupAddress(PopupType::SETTING)) Hub().state = MENU_STATE::MENU;
  PlayOpeningSounds();
  window.SetActive(true);
}

void Button_Manager::PopupClose() {
  RestoreStateWithClick();
  PopupCloseInstance();
}

void Button_Manager::PopupClose(Node& window) {
  RestoreStateWithClick();
  window.SetActive(false);
}

void Button_Manager::PopupCloseInstance() {
  if (currentPopupGO) PopupCloseInstance(*currentPopupGO);
}

void Button_Manager::PopupCloseInstance(Node& instance) {
  // Closing an instance other than the current one leaves `currentPopup` as it was.
  if (currentPopupGO.get() == &instance) currentPopup = PopupType::NONE;
  instance.Destroy();
}

void Button_Manager::OnMissionButton() {
  PopupOpen(MainSceneScript::mode == GameMode::Stage ? PopupType::MISSION_STAGE : PopupType::MISSION_DAILY);
}

void Button_Manager::OnGoldBoxButton() { PopupOpen(PopupType::GOLDBOX_CLASSIC); }

}  // namespace wc
