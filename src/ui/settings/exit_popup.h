#pragma once

#include "engine/scene/node.h"

namespace wc {

// The back key's question on the main menu. The game never quits itself: it goes to the background, and the player
// who returns finds the question still open.
class ExitPopup : public Component {
 public:
  void ExitButton();

  void OnEnable() override;
};

void BuildExitPopup(Node& root);

}  // namespace wc
