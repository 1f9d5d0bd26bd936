#include "ui/stage_list/stage_button.h"

#include <algorithm>

#include "engine/draw/text.h"
#include "state/hub/game_context.h"
#include "ui/main_scene/main_scene_script.h"
#include "ui/stage_list/theme.h"

namespace wc {

void StageButton::OnEnable() {
  const ThemeProgress progress;
  stageidx_ = std::max(std::min(progress.lastStage, progress.stageCount - 1), 0);
  stageText->Compose([number = stageidx_ + 1] { return fmt::format("{} {}", Phrase("COMMON_04"), number); });
}

void StageButton::PlayStage() {
  IsThemeOpen(Profile().currentTheme()) ? MainScene().OnStagePlay(stageidx_) : OpenThemeLockPopup();
}

}  // namespace wc
