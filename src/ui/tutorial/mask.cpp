/*
 * Places and draws the lit hole in a tutorial's shade. UIMaskPosition and MaskOverNode find a
 * rectangle in the world and pass it to Cover, which fits the hole's node around it; MaskShade
 * then paints everything outside that node, and UIMaskTouch copies it for taps.
 */
#include "ui/tutorial/mask.h"

#include <cmath>

#include "board_view/grid/bg_panel_manager.h"
#include "engine/draw/camera.h"
#include "engine/draw/painter.h"
#include "engine/scene/placement.h"
#include "engine/scene/world.h"
#include "state/hub/data_manager.h"

namespace wc {
namespace {

constexpr Color kShade = Rgb(0x2a1a45);
constexpr float kShadeAlpha = 0.66f;
constexpr float kFar = 8000;     // beyond the edge of any window
constexpr int kCornerSteps = 8;  // fine enough to hide under the hole's rim
constexpr float kHoleMargin = 13;

void Cover(Node& hole, const Rect& world) {
  hole.SetWorldPosition(world.Center());
  // World units become the parent's units, then the margin is added on both sides: 100 wide at a
  // magnification of 0.5 gives 200 + 26 = 226.
  hole.size = world.Size() / hole.parent()->ToWorld().Magnification() + 2 * kHoleMargin;
}

}  // namespace

// The shade is translucent, so its strips must meet without overlapping, or the overlap would show
// darker.
void MaskShade::Draw(Painter& painter, const Placement& placement) {
  const auto fill = [&](Vec2 min, Vec2 max) {
    painter.Fill({min, max}, placement.toWorld, kShade.WithAlpha(kShadeAlpha * placement.alpha));
  };
  const Rect& hole = placement.rect;
  const auto fillBeside = [&](float bottom, float top, float inset) {
    fill({-kFar, bottom}, {hole.min.x + inset, top});
    fill({hole.max.x - inset, bottom}, {kFar, top});
  };
  fill({-kFar, hole.max.y}, {kFar, kFar});
  fill({-kFar, -kFar}, {kFar, hole.min.y});
  // Too low for two rounded corners, that is under 48. An inset of half the width makes the strips
  // meet in the middle, which closes the hole.
  if (hole.Size().y < 2 * kCornerRadius) return fillBeside(hole.min.y, hole.max.y, hole.Size().x / 2);

  fillBeside(hole.min.y + kCornerRadius, hole.max.y - kCornerRadius, 0);
  constexpr float kStep = kCornerRadius / kCornerSteps;
  for (int step = 0; step < kCornerSteps; ++step) {
    const float from = step * kStep, to = from + kStep, rise = kCornerRadius - (from + to) / 2;
    // Follows the corner's circle in strips 3 high. The outermost has a rise of 22.5 and an inset
    // of about 15.6; the innermost has a rise of 1.5 and an inset of nearly 0.
    const float inset = kCornerRadius - std::sqrt(kCornerRadius * kCornerRadius - rise * rise);
    fillBeside(hole.min.y + from, hole.min.y + to, inset);
    fillBeside(hole.max.y - to, hole.max.y - from, inset);
  }
}

void UIMaskPosition::doPosition() {
  const BGPanel_Manager& grid = *Hub().m_BGPanel_Manager;
  const int side = std::ssize(grid.m_BG_List);
  // The list's length serves as the side of a square board. On a side of 4, x = 3 with a span of 1
  // just fits; the default of -1 is turned away.
  if (x < 0 || y < 0 || x + span.x > side || y + span.y > side) return;
  const Vec2 cell{grid.spaceX, grid.spaceY};
  const Vec2 corner = grid.CellPosition(x, y) - cell / 2.f + offset;
  Cover(node(), {corner, corner + cell * Vec2(span)});
}

void MaskOverNode::LateUpdate() {
  const std::size_t slash = target_.find('/');
  Node* target = World::FindShown(target_.substr(0, slash));
  if (target && slash != target_.npos) target = target->Find(target_.substr(slash + 1));
  // While the target is not shown, the hole keeps its last place and size.
  if (target) Cover(node(), target->WorldRect());
}

void UIMaskTouch::OnPointerDown() {
  if (onPointerClick) onPointerClick();
}

void UIMaskTouch::Update() {
  node().position = maskTransform->position;
  node().size = maskTransform->size;
}

}  // namespace wc
