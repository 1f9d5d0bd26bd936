#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "engine/motion/animator.h"
#include "state/hub/menu_state.h"
#include "ui/popups/popup_type.h"

namespace wc {

// Sets the menu state from the windows that are shown: that of the last one named here, or NONE.
void RestoreMenuState(std::initializer_list<std::pair<std::string_view, MENU_STATE>> windows);

// Waits until a popup's animator has played the opening or the closing that it has just been told to play.
Sequence PopupAnimationPlayed(Ref<Animator> animator);

// On a popup's root: closes it with its animation, restores the menu state and releases it.
class PopupClose : public Component {
 public:
  Ref<Animator> animator;
  PopupType popupType = PopupType::NONE;  // set by `PopupInstantiate`; a window without one is only hidden
  std::function<void()> onCloseComplete;  // run once

  // Ignored while the popup is opening or closing.
  void Close();
  void CloseForce();
  // Leaves the menu state alone.
  void CloseNoSet();

  bool isClosing() const { return startClose_; }
  bool IsAnimatorEnd() const { return animator->IsIn("End"); }
  // Open, and not yet told to close: the only time at which a popup takes an answer.
  bool IsAtRest() const { return IsAnimatorEnd() && !startClose_; }

  void OnDisable() override { startClose_ = false; }

 private:
  Sequence CloseSequence();
  void CloseDestroy();

  bool noSet_ = false;
  bool startClose_ = false;
};

// On the root of a popup that acts once its opening has ended.
class PopupOpenEvent : public Component {
 public:
  Ref<Animator> animator;
  std::function<void()> openEvent;

  void OnEnable() override { StartSequence(AwaitOpening()); }

 private:
  Sequence AwaitOpening();
};

}  // namespace wc
