/*
 * Moves a content node behind a clipping viewport. Dragging sets the offset directly and measures
 * a velocity. After release, Update drifts on with that velocity, eases towards a goal, or springs
 * back from past an end.
 */
#include "engine/widgets/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/clock.h"

namespace wc {
namespace {

constexpr float kFriction = 2.6f;   // a fling slows by the factor e in 1 / kFriction seconds
constexpr float kEndFriction = 30;  // and this much faster past an end
constexpr float kGlideRate = 14;
constexpr float kPullResistance = 0.35f;
constexpr float kWheelStep = 150;
constexpr float kRestSpeed = 12;

float Decay(float rate) { return std::exp(-rate * Clock::Delta()); }

}  // namespace

ScrollView& ScrollView::AddTo(Node& viewport) {
  viewport.clips = true;
  Node& content = viewport.AddChild("content").AnchorTo({0.5f, 1});
  auto& view = viewport.Add<ScrollView>();
  view.content_ = content;
  return view;
}

float ScrollView::ViewLength() const { return node().LocalRect().Size().y; }

void ScrollView::JumpTo(float offset) {
  velocity_ = 0;
  goal_.reset();
  MoveTo(Clamped(offset));
}

void ScrollView::GlideTo(float offset) {
  velocity_ = 0;
  // With a snapLength of 100, an offset of 260 becomes 300 before clamping.
  goal_ = Clamped(snapLength > 0 ? std::round(offset / snapLength) * snapLength : offset);
}

void ScrollView::OnDrag(Vec2 from, Vec2 to) {
  isDragged_ = true;
  goal_.reset();
  const Transform toWorld = node().ToWorld();
  const Vec2 moved = toWorld.Unmap(to) - toWorld.Unmap(from);
  const float step = moved.y * (offset_ == Clamped(offset_) ? 1 : kPullResistance);
  // Blends the newest speed with the earlier ones, so one uneven frame does not decide the fling.
  // A zero frame time would divide by zero.
  if (Clock::Delta() > 0) velocity_ = std::lerp(step / Clock::Delta(), velocity_, Decay(25));
  MoveTo(offset_ + step);
}

void ScrollView::OnDragEnd() {
  isDragged_ = false;
  if (!inertia) velocity_ = 0;
  // Aims where the fling would lead: from 0 at speed 1000 that is 120, which a snapLength of 100
  // rounds to 100.
  if (snapLength > 0) GlideTo(offset_ + velocity_ * 0.12f);
}

void ScrollView::OnWheel(float notches) {
  // Counts from the pending goal, so quick notches add up.
  GlideTo(goal_.value_or(offset_) - notches * (snapLength > 0 ? snapLength : kWheelStep));
}

void ScrollView::Update() {
  if (isDragged_) return;
  const bool isPastEnd = offset_ != Clamped(offset_);
  velocity_ *= Decay(isPastEnd ? kEndFriction : kFriction);
  if (!inertia || std::abs(velocity_) < kRestSpeed) velocity_ = 0;

  const float drifted = offset_ + velocity_ * Clock::Delta();
  // Without a goal and within the ends, this equals the drifted offset, so the easing changes
  // nothing. Past an end it is that end, which pulls the content back.
  const float goal = Clamped(goal_.value_or(drifted));
  const float next = std::lerp(goal, drifted, Decay(kGlideRate));
  const bool hasArrived = std::abs(next - goal) < 0.1f;
  if (hasArrived) goal_.reset();
  MoveTo(hasArrived ? goal : next);
}

float ScrollView::Clamped(float offset) const {
  // The inner maximum keeps the upper bound at 0 when the content is shorter than the view.
  return std::clamp(offset, 0.f, std::max(contentLength - ViewLength(), 0.f));
}

void ScrollView::MoveTo(float offset) {
  offset_ = offset;
  content_->position = {0, offset};
}

}  // namespace wc
