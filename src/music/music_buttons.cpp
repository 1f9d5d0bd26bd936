/*
 * Opens the music popups from their buttons. The hub's state is the lock: OpenFrom acts only in
 * the state a button needs and sets the next one before it creates the popup, so a second press is
 * ignored.
 */
#include "engine/device.h"
#include "music/albums/ui_music_shop.h"
#include "state/hub/data_manager.h"
#include "ui/button_manager.h"

namespace wc {
namespace {

void OpenFrom(MENU_STATE needed, PopupType popup, MENU_STATE state) {
  if (Hub().state != needed) return;
  Hub().state = state;
  Hub().Play_SFX(SFX::BUTTON_SOUND);
  Buttons().PopupInstantiate(popup);
}

}  // namespace

void Button_Manager::Button_BeatSelect() {
  // Tested here as well as in OpenFrom, so that an ignored press leaves the marks alone.
  if (Hub().state != MENU_STATE::NONE) return;
  for (const Ref<Node>& mark : m_BeatSelectNewMark) mark->SetActive(false);
  OpenFrom(MENU_STATE::NONE, PopupType::MUSIC_SELECT, MENU_STATE::BEAT_SELECT);
}

void Button_Manager::CheckBeatSelectNewMark() {
  for (const Ref<Node>& mark : m_BeatSelectNewMark) mark->SetActive(Settings().GetInt(kBeatSeenKey) == 0);
}

void Button_Manager::Button_Music() { OpenFrom(MENU_STATE::NONE, PopupType::MUSIC_COLLECT, MENU_STATE::COLLECT); }

void Button_Manager::Button_MyBGMIngame() {
  OpenFrom(MENU_STATE::NONE, PopupType::MYBGM_INGAME, MENU_STATE::MYBGM_INGAME);
}

void Button_Manager::Button_MyBGMSetting() {
  // Opened from MENU, the state to which MyBGMSettingPopup::Close returns.
  OpenFrom(MENU_STATE::MENU, PopupType::MYBGM_SETTING, MENU_STATE::MYBGM_INGAME);
}

}  // namespace wc
