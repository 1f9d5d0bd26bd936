#pragma once

namespace wc {

// The stored settings behind the menus' three switches, which all start on.
inline constexpr char kMusicSwitch[] = "BGM_STATE";
inline constexpr char kSoundSwitch[] = "SFX_STATE";
inline constexpr char kReminderSwitch[] = "NOTIFICATION_STATE";

bool IsSwitchOn(const char* key);
// Sets the hub's `isBGMOn` and `isSFXOn` from what is stored.
void LoadSoundSwitches();

}  // namespace wc
