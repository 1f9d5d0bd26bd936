#pragma once

#include "engine/scene/node.h"

namespace wc {

class Animator;

// The back key's question on the main menu. The game never quits itself: it goes to the background, and the player
// who returns finds the question still open.
class ExitPopup : public Component {
 public:
  Ref<Animator> animator;

  void ExitButton() { MoveAndroidApplicationToBack(); }
  // On the desktop it minimises the window.
  static void MoveAndroidApplicationToBack();
  // Ignored while the popup is opening or closing. It must have been opened by `PopupOpen`.
  void Close();
  bool IsPlaying() const;

  void OnEnable() override;

 private:
  Sequence CloseSequence();

  bool isClosing_ = false;
};

void BuildExitPopup(Node& root);

}  // namespace wc
