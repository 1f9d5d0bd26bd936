/*
 * Rewrites the stage progress of every theme at once, or adds gold. Both progress actions edit the
 * score lists first and then go through `ShowNewProgress`, which refreshes the open levels, saves,
 * and reopens the main menu.
 */
#include "state/hub/data_manager.h"
#include "ui/button_manager.h"
#include "ui/start/ui_loader.h"

namespace wc {
namespace {

// Leaves the normal theme current.
void ShowNewProgress(int totalStar) {
  PlayerData& profile = Profile();
  // Counts down so that theme 0 is the last one made current.
  for (int theme = kThemeCount - 1; theme >= 0; --theme) {
    profile.SetCurrentTheme(theme);
    profile.UpdateLastOpenLevel();
  }
  profile.totalStar = totalStar;
  profile.usedStar = 0;
  profile.Save();
  UILoader::OpenMainMenu();
}

}  // namespace

void Button_Manager::Button_StageAllClear() {
  int totalStar = 0;
  for (int theme = 0; theme < kThemeCount; ++theme) {
    // `StageCount` and `GetScore` take no theme, so the theme is switched before they are called.
    Profile().SetCurrentTheme(theme);
    for (int stage = 0; stage < Data_Manager::StageCount(); ++stage) Profile().GetScore(stage).star = kMaxStageStars;
    totalStar += Data_Manager::StageCount() * kMaxStageStars;
  }
  ShowNewProgress(totalStar);
}

void Button_Manager::Button_StageReset() {
  PlayerData& profile = Profile();
  profile.scoreList = profile.hardscoreList = profile.theme3List = {};
  profile.SetHardModeOpened(false);
  profile.SetTheme3ModeOpened(false);
  ShowNewProgress(0);
}

void Button_Manager::Button_Gold() {
  Hub().AddCoin(100000);
  Hub().Play_SFX(SFX::GIFT_SOUND);
}

}  // namespace wc
