/*
 * Stores the three switches and applies them. A button flips its stored setting, copies the result
 * to the hub or the reminder, and then plays the click.
 */
#include "ui/settings/switches/switches.h"

#include "engine/audio/audio_source.h"
#include "engine/device.h"
#include "state/hub/data_manager.h"
#include "ui/button_manager.h"
#include "ui/settings/switches/daily_reminder.h"

namespace wc {
namespace {

// Gives the switch's new position.
bool Flip(const char* key) {
  // A missing setting counts as 1, so the first flip stores 0 and returns false.
  const bool isOn = Settings().GetInt(key, 1) == 0;
  Settings().SetInt(key, isOn);
  return isOn;
}

}  // namespace

bool IsSwitchOn(const char* key) { return Settings().GetInt(key, 1) == 1; }

void LoadSoundSwitches() {
  Hub().isBGMOn = IsSwitchOn(kMusicSwitch);
  Hub().isSFXOn = IsSwitchOn(kSoundSwitch);
}

void Button_Manager::SetFirstIcon() {
  Hub().SetMainBGMVolume();
  Hub().Audio->SetVolume(Hub().isSFXOn);
}

void Button_Manager::Button_BGM() {
  Hub().isBGMOn = Flip(kMusicSwitch);
  Hub().Play_SFX(SFX::BUTTON_SOUND);
  Hub().SetMainBGMVolume();
}

void Button_Manager::Button_SFX() {
  Hub().isSFXOn = Flip(kSoundSwitch);
  // Set before the click, so that the click is already played at the new volume.
  Hub().Audio->SetVolume(Hub().isSFXOn);
  Hub().Play_SFX(SFX::BUTTON_SOUND);
}

void Button_Manager::Button_Notification() {
  Flip(kReminderSwitch) ? NotificationOn() : NotificationOff();
  Hub().Play_SFX(SFX::BUTTON_SOUND);
}

}  // namespace wc
