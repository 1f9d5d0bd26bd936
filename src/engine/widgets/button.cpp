/*
 * Turns presses and the interactable flag into a look, reported only when it changes.
 */
#include "engine/widgets/button.h"

namespace wc {

void Button::SetInteractable(bool interactable) {
  // The flag is already updated here, so SetPressed picks the disabled or normal look.
  if (std::exchange(interactable_, interactable) != interactable) SetPressed(false);
}

void Button::OnPointerClick() {
  // A copy, since the handler may replace itself.
  if (const auto handler = onClick; handler && interactable_) handler();
}

void Button::SetPressed(bool pressed) {
  const Look look = !interactable_ ? Look::kDisabled : pressed ? Look::kPressed : Look::kNormal;
  if (std::exchange(look_, look) != look && onLook) onLook(look);
}

}  // namespace wc
