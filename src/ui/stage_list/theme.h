#pragma once

#include <array>
#include <vector>

#include "base/color.h"
#include "state/records/tables/game_data.h"

namespace wc {

inline constexpr int kHardTheme = 1;
inline constexpr int kJungleTheme = 2;

struct ThemeLook {
  const char* buttons;  // in the names of its stage buttons' sprites
  const char* scenery;  // in the names of its vignette, emblem and props
  const char* titleKey;
  const char* ribbon;
  Color numberOutline;
  std::array<int, 2> hosts;  // the animals that look over its list
};

const ThemeLook& LookOfTheme(int theme);

// A theme that is not open can be browsed, but its stages refuse to start.
bool IsThemeOpen(int theme);
// Opens the notice that says what opens the current theme.
void OpenThemeLockPopup();
// The current theme when it is open, otherwise the nearest open one before it.
int PlayableTheme();
// Makes it the current theme, and stores that.
void MakeThemeCurrent(int theme);

// How far the player has come in a theme: by default the one that was current when this was made.
struct ThemeProgress {
  ThemeProgress();
  explicit ThemeProgress(int theme);

  int theme;
  bool isOpen;
  int stageCount;
  int lastStage;           // the first one still to be cleared; `stageCount` when all have a star
  std::vector<int> stars;  // by stage

  // A theme that is not open shows all its stages locked.
  bool LooksLocked(int stage) const { return !isOpen || stage > lastStage; }
  MapMissionType MissionOf(int stage) const;
};

}  // namespace wc
