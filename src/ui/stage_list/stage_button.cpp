#include "ui/stage_list/stage_button.h"

#include <algorithm>

#include "state/hub/game_context.h"
#include "ui/main_scene/main_scene_script.h"
#include "ui/stage_list/stage_title.h"
#include "ui/stage_list/theme.h"

namespace wc {

void StageButton::OnEnable() {
  const ThemeProgress progress;
  stageidx_ = std::max(std::min(progress.lastStage, progress.stageCount - 1), 0);
  SetStageTitle(*stageText, stageidx_ + 1);
}

void StageButton::PlayStage() {
  IsThemeOpen(Profile().currentTheme()) ? MainScene().OnStagePlay(stageidx_) : OpenThemeLockPopup();
}

}  // namespace wc
