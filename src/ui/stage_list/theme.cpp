/*
 * Answers questions about a theme from the profile and the stage tables. `ByTheme` chooses among
 * the three parallel sets of data, and `ThemeProgress` gathers the result into a snapshot that
 * later changes to the profile do not reach.
 */
#include "ui/stage_list/theme.h"

#include <algorithm>

#include "state/hub/data_manager.h"
#include "ui/button_manager.h"

namespace wc {
namespace {

// Ordered by theme number, because `LookOfTheme` uses the number as the index.
constexpr ThemeLook kLooks[kThemeCount]{
    {"normal", "meadow", "THEME_MEADOW", "kit/ribbon", Rgb(0x1a5c2a), {32, 4}},
    {"hard", "savanna", "THEME_SAVANNA", "kit/ribbon-violet", Rgb(0x741a40), {2048, 4096}},
    {"jungle", "jungle", "THEME_JUNGLE", "kit/ribbon-blue", Rgb(0x14525a), {16, 512}},
};

// Returns a reference to one of its arguments, so a result chosen from temporaries must be used
// within the same statement.
template <class T>
const T& ByTheme(int theme, const T& normal, const T& hard, const T& jungle) {
  return theme == kHardTheme ? hard : theme == kJungleTheme ? jungle : normal;
}

}  // namespace

const ThemeLook& LookOfTheme(int theme) { return kLooks[theme]; }

bool IsThemeOpen(int theme) {
  return ByTheme(theme, true, Profile().isHardModeOpened(), Profile().isTheme3ModeOpened());
}

void OpenThemeLockPopup() {
  Buttons().PopupInstantiate(Profile().currentTheme() == kHardTheme ? PopupType::HARD_LOCK : PopupType::JUNGLE_LOCK);
}

// With the jungle theme current and both later themes closed it steps 2, 1, 0; theme 0 always
// counts as open.
int PlayableTheme() {
  int theme = Profile().currentTheme();
  while (theme > 0 && !IsThemeOpen(theme)) --theme;
  return theme;
}

void MakeThemeCurrent(int theme) {
  Profile().SetCurrentTheme(theme);
  Profile().UpdateLastOpenLevel();
  Profile().Save();
}

ThemeProgress::ThemeProgress() : ThemeProgress(Profile().currentTheme()) {}

// `stars` is sized from `stageCount`, which must therefore stay declared before it.
ThemeProgress::ThemeProgress(int theme)
    : theme(theme),
      isOpen(IsThemeOpen(theme)),
      stageCount(ByTheme(theme, Data_Manager::MAX_STAGE, Data_Manager::MAX_HARD_STAGE, Data_Manager::MAX_THEME3_STAGE)),
      stars(stageCount) {
  const PlayerData& profile = Profile();
  const int openLevel = ByTheme(theme, profile.lastOpenLevel, profile.lastHOpenLevel, profile.lastT3OpenLevel);
  // Turns the last cleared index into the next stage: -1 gives 0, and 39 of 40 stages gives 40.
  lastStage = std::clamp(openLevel, -1, stageCount - 1) + 1;
  for (const ScoreData& score : ByTheme(theme, profile.scoreList, profile.hardscoreList, profile.theme3List)) {
    // Records outside the theme's range are skipped, and stages without a record keep 0 stars.
    if (score.id >= 0 && score.id < stageCount) stars[score.id] = std::clamp(score.star, 0, kMaxStageStars);
  }
}

MapMissionType ThemeProgress::MissionOf(int stage) const {
  const GameDataObject& data = GameData();
  const auto& table = ByTheme(theme, data.stageInfoData, data.stageInfoDataHard, data.stageInfoDataTheme3);
  return static_cast<MapMissionType>(table[stage].missionType);
}

}  // namespace wc
