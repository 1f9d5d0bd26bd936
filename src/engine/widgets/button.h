#pragma once

#include <functional>

#include "engine/input/pointer_target.h"

namespace wc {

// A control that acts when it is pressed and released.
class Button : public PointerTarget {
 public:
  enum class Look { kNormal, kPressed, kDisabled };

  std::function<void()> onClick;
  // Called whenever the look changes, to show it.
  std::function<void(Look)> onLook;

  // A button that is not interactable still keeps presses from what lies beneath.
  void SetInteractable(bool interactable);
  bool IsInteractable() const { return interactable_; }

  bool TakesTaps() const override { return interactable_; }
  void OnPointerDown() override { SetPressed(true); }
  void OnPointerUp() override { SetPressed(false); }
  void OnPointerClick() override;
  void OnDisable() override { SetPressed(false); }

 private:
  void SetPressed(bool pressed);

  bool interactable_ = true;
  Look look_ = Look::kNormal;
};

}  // namespace wc
