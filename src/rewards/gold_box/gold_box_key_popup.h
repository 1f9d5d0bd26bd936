#pragma once

#include "engine/scene/node.h"

namespace wc {

class Animator;
class Button;
class PopupClose;
class Text;

inline constexpr char kGoldBoxOpenKey[] = "GOLDBOXOPEN";  // stored: 1 while a collected key waits to be used
// Stored before the key: the score of the turn that merged it. A saved game of a lower score still shows that key on
// its board, though the key has been stored already.
inline constexpr char kStoredKeyScoreKey[] = "GOLDBOXKEYSCORE";

// The gold box of a classic game. Showing it uses up the key, whether or not the gold is then taken.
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
