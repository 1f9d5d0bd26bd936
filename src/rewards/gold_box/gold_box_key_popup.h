#pragma once

#include "engine/scene/node.h"

namespace wc {

class Animator;
class Button;
class PopupClose;
class Text;

// The gold box of a classic game. Its key is used up when it pays, or when it is closed unopened (gold_box_key.h).
class GoldBoxKeyPopup : public Component {
 public:
  Ref<Button> btnGet;
  Ref<Text> coinText;
  Ref<PopupClose> popupClose;
  Ref<Node> coinPos;          // where the coin flies to
  Ref<Animator> boxAnimator;  // takes "unlock"

  // Pays once, holds the game for two seconds, and closes.
  void GetCoin();

  void OnEnable() override;

 private:
  int getCoin = 0;
  bool isClose = false;  // the gold was taken
};

void BuildGoldBoxPopup(Node& root);

}  // namespace wc
