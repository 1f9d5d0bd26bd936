#pragma once

#include <functional>
#include <string>

#include "engine/scene/node.h"
#include "ui/popups/popup_close.h"
#include "ui/popups/popup_helper.h"

namespace wc {

class CoinUpdate;

// Opens when shown and rests in "End"; the trigger "close" plays it out and leads to "End" again; "idle" skips to it.
// It moves the children "dimmer" and "body".
extern const AnimationLayer kPopupAnimation;

// Makes `root` a popup, with a dimmer, an `Animator`, a `PopupClose` and a `PopupHelper` whose `closeEvent` closes it.
// Gives the body, the node that springs open: it covers the canvas, and what is put on it stands around the middle
// unless anchored elsewhere. Another `animation` must keep the same states and triggers.
Node& PopupShell(Node& root, const AnimationLayer& animation = kPopupAnimation);

// The player's gold on the body of a popup that takes it: at the top left, over the corner button of the game's top
// row, however tall the window.
CoinUpdate& PopupGoldCounter(Node& body);

struct FrameLook {
  std::string title;  // a phrase key for the ribbon; none leaves the ribbon out
  float height = 640;
  float width = 580;
  bool hasCloseButton = true;  // named "close"; it does what the back key does
  int host = 0;                // the value of an animal that peeks over the top edge
  // On a window taller than 9:16 the panel grows by the canvas's extra height, for a list that then shows more. What
  // the layout puts on it then pins itself to an edge with `PinToTop` or `PinToBottom`, or grows with `StretchWith`.
  bool growsOnTallWindow = false;
  std::function<void(Node& body)> behind;  // builds what stands behind the panel, such as confetti
};

// Below the panel's top edge, the ribbon's band covers the top 40 units all along, and its tails hang down to 66.
inline constexpr float kRibbonBand = 40;
inline constexpr float kRibbonTails = 66;

// A `PopupShell` with the usual panel, which it gives. The main buttons look best sitting on its bottom edge.
Node& PopupFrame(Node& root, const FrameLook& look, const AnimationLayer& animation = kPopupAnimation);

// Makes the back key and the close button of the popup at `root` run `close`.
void OnPopupBack(Node& root, std::function<void()> close);

}  // namespace wc
