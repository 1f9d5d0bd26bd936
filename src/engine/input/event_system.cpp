/*
 * Turns the pointer's state in each frame into calls on the targets in the scene. `Route` handles
 * either a press, a hold or a release, which works because `Input` never reports a press and a
 * release in the same frame. A press remembers its target and the drag target above it, and
 * `EndPress` clears both.
 */
#include "engine/input/event_system.h"

#include <glm/geometric.hpp>

#include "engine/draw/camera.h"
#include "engine/input/input.h"
#include "engine/scene/placement.h"
#include "engine/scene/world.h"

namespace wc {
namespace {

constexpr float kDragThreshold = 14 * kWorldPerCanvas;

DragTarget* DragTargetOf(const PointerTarget* target) {
  return target ? target->node().GetInParents<DragTarget>() : nullptr;
}

}  // namespace

PointerTarget* EventSystem::TargetAt(Vec2 world) {
  PointerTarget* foremost = nullptr;
  SortKey foremostKey;
  VisitShown(World::Get().root(), [&](Node& node, const Placement& placement) {
    // Nodes without a running target are passed over, so they don't block what lies beneath them.
    if (placement.Covers(world) && (!foremost || placement.key > foremostKey)) {
      if (auto* target = node.Get<PointerTarget>(); target && target->IsRunning()) {
        foremost = target;
        foremostKey = placement.key;
      }
    }
    return true;
  });
  return foremost;
}

void EventSystem::Route(const Input& input) {
  if (!enabled_) return EndPress();
  const Vec2 point = Camera::Get().ScreenToWorld(input.PointerPosition());
  if (input.Wheel() != 0) {
    if (DragTarget* scrolled = DragTargetOf(TargetAt(point))) scrolled->OnWheel(input.Wheel());
  }
  if (input.PointerWentDown()) return Press(point);
  if (input.PointerIsHeld()) return Hold(point);

  // Looked up before the press ends: a button that springs back must not slip from under the pointer.
  const bool isClick = input.PointerWentUp() && pressed_ && TargetAt(point) == pressed_.get();
  const Ref<PointerTarget> clicked = isClick ? pressed_ : nullptr;
  // Also reached when the hold was lost without a release, as at a loss of focus: the press then
  // ends without a click.
  EndPress();
  if (clicked && clicked->IsRunning()) clicked->OnPointerClick();
}

void EventSystem::Press(Vec2 point) {
  EndPress();
  pressed_ = TargetAt(point);
  dragTarget_ = DragTargetOf(pressed_.get());
  lastPoint_ = point;
  if (pressed_) pressed_->OnPointerDown();
}

void EventSystem::Hold(Vec2 point) {
  if (!dragTarget_ || !dragTarget_->IsRunning()) return;
  if (!isDragging_) {
    if (glm::distance(point, lastPoint_) < kDragThreshold) return;
    isDragging_ = true;
    // With `pressed_` emptied, the release after a drag can't count as a click.
    if (const Ref<PointerTarget> pressed = std::exchange(pressed_, nullptr)) pressed->OnPointerUp();
  }
  // `lastPoint_` stays at the press until the threshold is passed, so the first drag covers the
  // whole way from there and no movement is lost.
  dragTarget_->OnDrag(std::exchange(lastPoint_, point), point);
}

void EventSystem::EndPress() {
  if (const Ref<PointerTarget> pressed = std::exchange(pressed_, nullptr)) pressed->OnPointerUp();
  const Ref<DragTarget> dragged = std::exchange(dragTarget_, nullptr);
  // The state is cleared before the handler runs, so a call back into here finds no drag to end
  // twice.
  if (std::exchange(isDragging_, false) && dragged) dragged->OnDragEnd();
}

}  // namespace wc
