#pragma once

#include "engine/scene/node.h"

namespace wc {

class Animator;

// The stage list's switch that cycles through the three themes. It also decides when the hard and the jungle theme
// open, and announces them.
class UIHardMode : public Component {
 public:
  static inline bool IsHardmodeAction = false;      // the result's offer was accepted: the next start plays the unlock
  static inline bool IsHardmodeMoveAction = false;  // this start comes from a switch made on the stage list

  Ref<Animator> btnAnimator;
  Ref<Node> particle;

  // Whether the theme has been earned and is not open yet.
  static bool CheckHardMode();
  static bool CheckJungleMode();
  static bool CheckOpen() { return CheckHardMode() || CheckJungleMode(); }

  // The stage list is entered or left.
  void Visible(bool isShow);
  // Once at every start of the main scene.
  void OpenWelcomePopup();
  // Opens one earned theme, the hard one first.
  void SetOpen();
  // Makes the next theme current, open or not, and reloads the scene.
  void ChangeMode();

 private:
  void PlayUnlock();
};

// Also makes it the hub's `m_hardMode`.
void BuildThemeSwitch(Node& root);

}  // namespace wc
