/*
 * Picks the stage to offer when the button is enabled, and keeps it until pressed.
 */
#include "ui/stage_list/stage_button.h"

#include <algorithm>

#include "state/hub/data_manager.h"
#include "ui/main_scene/main_scene_script.h"
#include "ui/stage_list/stage_title.h"
#include "ui/stage_list/theme.h"

namespace wc {

void StageButton::OnEnable() {
  theme_ = PlayableTheme();
  const ThemeProgress progress(theme_);
  // When all 40 of 40 stages are cleared, `lastStage` is 40 and this gives 39, titled 40.
  stageidx_ = std::max(std::min(progress.lastStage, progress.stageCount - 1), 0);
  SetStageTitle(*stageText, stageidx_ + 1);
}

void StageButton::PlayStage() {
  if (Data_Manager::isSceneLoading) return;
  if (theme_ != Profile().currentTheme()) MakeThemeCurrent(theme_);
  MainScene().OnStagePlay(stageidx_);
}

}  // namespace wc
