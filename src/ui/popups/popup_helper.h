#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace wc {

// On a popup's root. While it is shown the popup is on the stack of open popups, and the board takes no swipes.
class PopupHelper : public Component {
 public:
  static inline std::vector<PopupHelper*> popupStack;  // the newest last

  bool soundEffect = true;           // as the first one open, it muffles the music
  std::function<void()> closeEvent;  // what the back key does

  static PopupHelper* GetLastPopup() { return popupStack.empty() ? nullptr : popupStack.back(); }
  // Runs the top popup's `closeEvent`; false when there is none.
  static bool Close();
  // Closes the popups that are open now, from the top down, waiting out one that is still opening.
  static Sequence CloseAll();

  // Leaves the stack now, though it is still shown.
  void ForceRemove();

  void OnEnable() override;
  void OnDisable() override { ForceRemove(); }
};

}  // namespace wc
