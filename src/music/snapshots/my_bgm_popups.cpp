/*
 * Chooses the menu music. Play and Stop both go through ChooseMenuMusic, which records the slot,
 * or -1 for none, restarts the music and saves the profile.
 */
#include "music/snapshots/my_bgm_popups.h"

#include "music/beat/sound_manager.h"
#include "music/snapshots/my_bgm_slot.h"
#include "state/hub/data_manager.h"
#include "ui/popups/popup_close.h"

namespace wc {
namespace {

void ChooseMenuMusic(int slot) {
  Profile().selectedBgm = slot;
  Hub().SetMainBGMVolume();
  Music().StopAllMusic();
  Music().StopBGM();
  Music().PlayMenuMusic();
  Profile().Save();
}

}  // namespace

void MyBGMSettingPopup::Awake() {
  for (const Ref<MyBGMSlot>& slot : slots) {
    slot->OnPlay = [this, id = slot->slotID] { Play(id); };
    slot->OnStop = [this] { Stop(); };
  }
}

void MyBGMSettingPopup::Play(int slot) {
  const int chosen = Profile().selectedBgm;
  // The old slot's Stop calls back into this popup and sets the choice to -1, so the new choice
  // has to be made afterwards.
  if (chosen >= 0 && chosen != slot) slots[chosen]->Stop();
  ChooseMenuMusic(slot);
}

void MyBGMSettingPopup::Stop() { ChooseMenuMusic(-1); }

void MyBGMSettingPopup::Close() {
  Hub().state = MENU_STATE::MENU;
  popupClose->Close();
}

}  // namespace wc
