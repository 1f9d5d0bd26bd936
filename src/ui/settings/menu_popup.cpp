/*
 * Keeps the menu's switches in step with the stored settings: a press goes to `Button_Manager`
 * first, and the switches are then redrawn from what is stored. It also shows the time of the last
 * save, closes the menu, and leaves or restarts a game.
 */
#include "ui/settings/menu_popup.h"

#include "board/controller/game_manager.h"
#include "engine/device.h"
#include "engine/draw/text.h"
#include "engine/scene/static_reset.h"
#include "engine/widgets/toggle.h"
#include "state/hub/data_manager.h"
#include "ui/button_manager.h"
#include "ui/kit/popup_frame.h"
#include "ui/main_scene/main_scene_script.h"

namespace wc {
namespace {

const StaticReset reset([] { MenuPopup::needUpdateSaveTime = false; });

bool IsStageCleared() { return MainSceneScript::mode == GameMode::Stage && Board().currentSimulator->missionClear; }

// Stays silent while a scene is loading, so a press during the change of scene is not counted.
void ReportLeaving(const char* choice) {
  const char* place = MainSceneScript::mode == GameMode::Stage ? "Pause" : "Classic_Pause";
  if (!Data_Manager::isSceneLoading) Data_Manager::GA_Event_Common("FlowInGame", place, choice);
}

}  // namespace

void MenuPopup::Awake() {
  OnPopupBack(node(), [this] { CloseMenu(); });
}

void MenuPopup::OnEnable() {
  ShowSwitches();
  UpdateSaveTime();
}

void MenuPopup::Update() {
  if (std::exchange(needUpdateSaveTime, false)) UpdateSaveTime();
}

void MenuPopup::UpdateSaveTime() {
  // A menu may be built without this label.
  if (!saveTime) return;
  const std::string time = Settings().GetString(kSaveTimeKey);
  saveTime->node().SetActive(!time.empty());
  saveTime->Compose([time] { return Phrase("SETTING_12") + " " + time; });
}

void MenuPopup::ShowSwitches() {
  // A setting that was never stored reads as 1, so the switch starts on.
  bgmSwitch->SetOn(Settings().GetInt("BGM_STATE", 1) == 1);
  sfxSwitch->SetOn(Settings().GetInt("SFX_STATE", 1) == 1);
  if (notiSwitch) notiSwitch->SetOn(Settings().GetInt("NOTIFICATION_STATE", 1) == 1);
}

void MenuPopup::OnBGM() {
  // Has to come before `ShowSwitches`, which would otherwise draw the old position.
  Buttons().Button_BGM();
  ShowSwitches();
}

void MenuPopup::OnSFX() {
  Buttons().Button_SFX();
  ShowSwitches();
}

void MenuPopup::OnNoti() {
  Buttons().Button_Notification();
  ShowSwitches();
}

bool MenuPopup::IsPlaying() const { return !node().Get<PopupClose>()->IsAnimatorEnd(); }

void MenuPopup::CloseMenu() {
  if (IsPlaying()) return;
  // The state is given up as the closing starts, not when its animation has ended.
  Hub().state = MENU_STATE::NONE;
  node().Get<PopupClose>()->Close();
}

void MenuPopup::ingameHome() {
  // Checked first, so a cleared stage is neither reported as left nor abandoned.
  if (IsStageCleared()) return CloseMenu();
  ReportLeaving("HOME");
  Buttons().Button_HomeFromGame();
}

void MenuPopup::ingameRetry() {
  if (IsStageCleared()) return CloseMenu();
  ReportLeaving("RETRY");
  Buttons().Button_RetryFromGame();
}

}  // namespace wc
