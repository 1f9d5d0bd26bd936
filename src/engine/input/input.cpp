/*
 * Gathers window events into one frame's input, stopping after a primary press or release so that
 * later events wait for the next call.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <utility>

#include "platform/window.h"

namespace wc {
namespace {

using Kind = InputEvent::Kind;

bool IsPrimary(const InputEvent& event, Kind kind) {
  return event.kind == kind && event.button == PointerButton::kPrimary;
}

}  // namespace

bool Input::KeyWentDown(Key key) const {
  return std::ranges::any_of(
      events_, [key](const InputEvent& event) { return event.kind == Kind::kKeyDown && event.key == key; });
}

void Input::Collect(Window& window) {
  events_.clear();
  wentDown_ = wentUp_ = false;
  wheel_ = 0;
  const Vec2 lastSeen = pointer_;
  while (!wentDown_ && !wentUp_) {
    std::optional<InputEvent> event = heldBack_ ? std::exchange(heldBack_, std::nullopt) : window.NextEvent();
    if (!event) return;
    // A release away from where the last frame saw the pointer first shows as movement. Seen at
    // (10, 10) and released at (50, 10), the pointer is still held at (50, 10) in this frame, and
    // the release follows in the next, when the positions agree.
    if (held_ && IsPrimary(*event, Kind::kPointerUp) && event->position != lastSeen) {
      pointer_ = event->position;
      heldBack_ = std::move(event);
      return;
    }
    Take(std::move(*event));
  }
}

void Input::Take(InputEvent event) {
  if (event.kind == Kind::kPointerDown || event.kind == Kind::kPointerMove || event.kind == Kind::kPointerUp) {
    pointer_ = event.position;
  }
  if (IsPrimary(event, Kind::kPointerDown)) held_ = wentDown_ = true;
  // A release counts only if the press is still held, so one arriving after a loss of focus is not
  // reported.
  if (IsPrimary(event, Kind::kPointerUp)) wentUp_ = std::exchange(held_, false);
  if (event.kind == Kind::kFocusLost) held_ = false;  // the release will go to another window
  if (event.kind == Kind::kWheel) wheel_ += event.wheel;
  events_.push_back(std::move(event));
}

}  // namespace wc
