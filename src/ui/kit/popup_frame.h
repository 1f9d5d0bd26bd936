#pragma once

#include <string>

#include "engine/scene/node.h"
#include "ui/popups/popup_close.h"
#include "ui/popups/popup_helper.h"

namespace wc {

// Opens when shown and rests in "End"; the trigger "close" plays it out and leads to "End" again; "idle" skips to it.
// It moves the children "dimmer" and "body".
extern const AnimationLayer kPopupAnimation;

// Makes `root` a popup, with a dimmer, an `Animator`, a `PopupClose` and a `PopupHelper` whose `closeEvent` closes it.
// Gives the body, the centred node that springs open. Another `animation` must keep the same states and triggers.
Node& PopupShell(Node& root, const AnimationLayer& animation = kPopupAnimation);

// Where a popup that takes gold shows its `GoldCounter`, from the middle of the screen.
inline constexpr Vec2 kPopupGoldPlace{-222, 578};

struct FrameLook {
  std::string title;  // a phrase key for the ribbon; none leaves the ribbon out
  float height = 640;
  float width = 580;
  bool hasCloseButton = true;  // named "close"; it does what the back key does
  int host = 0;                // the value of an animal that peeks over the top edge
};

// A `PopupShell` with the usual panel, which it gives. The ribbon covers the panel's top 50 units; the main buttons
// look best sitting on its bottom edge.
Node& PopupFrame(Node& root, const FrameLook& look, const AnimationLayer& animation = kPopupAnimation);

// Makes the back key and the close button of the popup at `root` run `close`.
void OnPopupBack(Node& root, std::function<void()> close);

}  // namespace wc
