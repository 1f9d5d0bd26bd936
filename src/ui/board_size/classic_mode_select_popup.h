#pragma once

#include "board/rules/board_types.h"
#include "engine/scene/node.h"

namespace wc {

class Animator;
class Button;
class Text;

// The choice of a classic board. The two larger ones open once a 2048 and a 4096 have been made in classic play.
class ClassicModeSelectPopup : public Component {
 public:
  Ref<Button> btn4x4, btn5x5, btn6x6;
  Ref<Node> Unlock5x5, Unlock6x6;  // the padlocks
  // The hint that says how to open a locked size.
  Ref<Animator> animUnlock;
  Ref<Text> textUnlock;
  Ref<Node> unlockAnimal1, unlockAnimal2;

  static bool IsOpen(MAPSIZE size);

  void Awake() override;
  void OnEnable() override { isLaunch_ = false; }

 private:
  void Choose(MAPSIZE size);
  void ShowHint(MAPSIZE size);

  bool isLaunch_ = false;
};

void BuildBoardSizePopup(Node& root);

}  // namespace wc
