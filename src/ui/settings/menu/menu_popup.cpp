/*
 * Runs the settings menu and the pause menu with one component. Enabling it draws the switches
 * from the stored settings, and a moved switch is drawn first and then passed to `Button_Manager`,
 * which stores the change. The other buttons are forwarded in the same way, while closing and
 * leaving a game are decided here.
 */
#include "ui/settings/menu/menu_popup.h"

#include "board/controller/game_manager.h"
#include "engine/device.h"
#include "engine/draw/text.h"
#include "engine/scene/static_reset.h"
#include "engine/widgets/toggle.h"
#include "state/hub/data_manager.h"
#include "ui/button_manager.h"
#include "ui/main_scene/main_scene_script.h"
#include "ui/popups/popup_frame.h"
#include "ui/settings/switches/switches.h"

namespace wc {
namespace {

const StaticReset reset([] { MenuPopup::needUpdateSaveTime = false; });

bool IsStageCleared() { return MainSceneScript::mode == GameMode::Stage && Board().currentSimulator->missionClear; }

void ReportLeaving(const char* choice) {
  const char* place = MainSceneScript::mode == GameMode::Stage ? "Pause" : "Classic_Pause";
  if (!Data_Manager::isSceneLoading) Data_Manager::GA_Event_Common("FlowInGame", place, choice);
}

}  // namespace

void MenuPopup::Awake() {
  OnPopupBack(node(), [this] { CloseMenu(); });
}

void MenuPopup::OnEnable() {
  SetBGM(IsSwitchOn(kMusicSwitch));
  SetSFX(IsSwitchOn(kSoundSwitch));
  SetNoti(IsSwitchOn(kReminderSwitch));
  UpdateSaveTime();
}

void MenuPopup::Update() {
  // Reads and clears the flag in one step, so one request rebuilds the label once.
  if (std::exchange(needUpdateSaveTime, false)) UpdateSaveTime();
}

void MenuPopup::UpdateSaveTime() {
  if (!saveTime) return;
  const std::string time = Settings().GetString(kSaveTimeKey);
  saveTime->node().SetActive(!time.empty());
  // The lambda holds its own copy of the time, so it does not depend on this method's local.
  saveTime->Compose([time] { return Phrase("SETTING_12") + " " + time; });
}

void MenuPopup::SetBGM(bool isOn) { bgmSwitch->SetOn(isOn); }

void MenuPopup::SetSFX(bool isOn) { sfxSwitch->SetOn(isOn); }

void MenuPopup::SetNoti(bool isOn) {
  if (notiSwitch) notiSwitch->SetOn(isOn);
}

// `Button_BGM` flips the stored value without seeing `isOn`. The two agree because `OnEnable` has
// drawn the switch from that same value.
void MenuPopup::OnBGM(bool isOn) {
  SetBGM(isOn);
  Buttons().Button_BGM();
}

void MenuPopup::OnSFX(bool isOn) {
  SetSFX(isOn);
  Buttons().Button_SFX();
}

void MenuPopup::OnNoti(bool isOn) {
  SetNoti(isOn);
  Buttons().Button_Notification();
}

void MenuPopup::OnLanguage() { Buttons().Button_Language(); }
void MenuPopup::OnHelp() { Buttons().Button_Help(); }
void MenuPopup::OnMYBGM() { Buttons().Button_MyBGMSetting(); }
void MenuPopup::OnCS() { Buttons().Button_Customer(); }
void MenuPopup::OnStats() { Buttons().Button_Stats(); }
void MenuPopup::OnSave() { Buttons().Button_GoogleSave(); }
void MenuPopup::OnLoad() { Buttons().Button_GoogleLoad(); }
void MenuPopup::OnDebugAllClear() { Buttons().Button_StageAllClear(); }
void MenuPopup::OnDebugReset() { Buttons().Button_StageReset(); }
void MenuPopup::OnDebugGold() { Buttons().Button_Gold(); }

void MenuPopup::CloseHelp(Node& page) {
  page.SetActive(false);
  Hub().Play_SFX(SFX::BUTTON_SOUND);
}

bool MenuPopup::IsPlaying() const { return !node().Get<PopupClose>()->IsAnimatorEnd(); }

void MenuPopup::CloseMenu() {
  if (IsPlaying()) return;
  // From here on `Button_Language` refuses to open its popup, since it needs the state `MENU`.
  Hub().state = MENU_STATE::NONE;
  node().Get<PopupClose>()->Close();
}

void MenuPopup::ingameHome() {
  if (IsStageCleared()) return CloseMenu();
  // Reported before leaving, because `ReportLeaving` stays silent once a scene is loading.
  ReportLeaving("HOME");
  Buttons().Button_HomeFromGame();
}

void MenuPopup::ingameRetry() {
  if (IsStageCleared()) return CloseMenu();
  ReportLeaving("RETRY");
  Buttons().Button_RetryFromGame();
}

}  // namespace wc
