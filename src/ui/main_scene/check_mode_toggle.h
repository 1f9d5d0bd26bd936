#pragma once

#include <vector>

#include "board/rules/board_types.h"
#include "engine/scene/node.h"
#include "ui/main_scene/main_scene_script.h"

namespace wc {

struct CheckSet {
  GameMode checkMode;
  std::vector<Ref<Node>> enableObj;
};

// When shown, shows the nodes that belong to the current mode and hides those of the others.
class CheckModeToggle : public Component {
 public:
  std::vector<CheckSet> checkList;

  void OnEnable() override {
    for (const CheckSet& set : checkList) {
      for (const Ref<Node>& each : set.enableObj) each->SetActive(set.checkMode == MainSceneScript::mode);
    }
  }
};

}  // namespace wc
