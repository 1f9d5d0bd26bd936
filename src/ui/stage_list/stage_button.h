#pragma once

#include "engine/scene/component.h"

namespace wc {

class Text;

// The main menu's button that plays the current stage of the current theme, or the last one when all are cleared. Of a
// theme that is not open it offers the nearest open one's, and makes that theme current when it is pressed.
class StageButton : public Component {
 public:
  Ref<Text> stageText;

  void PlayStage();

  void OnEnable() override;

 private:
  int theme_ = 0;
  int stageidx_ = 0;
};

}  // namespace wc
