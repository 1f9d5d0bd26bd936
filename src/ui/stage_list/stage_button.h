#pragma once

#include "engine/scene/component.h"

namespace wc {

class Text;

// The main menu's button that plays the current stage of the current theme, or the last one when all are cleared.
class StageButton : public Component {
 public:
  Ref<Text> stageText;

  void PlayStage();

  void OnEnable() override;

 private:
  int stageidx_ = 0;
};

}  // namespace wc
