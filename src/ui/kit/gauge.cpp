/*
 * Builds a bar from a track, a fill inside it and a text, then shows progress by widening the
 * fill.
 */
#include "ui/kit/gauge.h"

#include <algorithm>
#include <cmath>

#include "ui/kit/pieces.h"

namespace wc {
namespace {

constexpr float kDrawnHeight = 30;  // of the track's sprite
constexpr float kDrawnInset = 3.5f;

}  // namespace

Gauge& Gauge::AddTo(Node& parent, Vec2 position, Vec2 size, const char* fillSprite) {
  // Rim and inset scale with the height: a bar 60 high gets a scale of 2, an inset of 7 and a fill
  // 46 high.
  const float thickness = size.y / kDrawnHeight;
  Image& track = Picture(parent, "kit/gauge-track", position, size);
  Image& fill =
      Picture(track.node(), fillSprite, {kDrawnInset * thickness, 0}, Vec2(size.y - 2 * kDrawnInset * thickness));
  track.rimScale = fill.rimScale = thickness;
  fill.node().AnchorTo({0, 0.5f}).pivot = {0, 0.5f};
  track.node().name = "gauge";

  auto& gauge = track.node().Add<Gauge>();
  gauge.fill_ = fill.node();
  gauge.label = Label(track.node(), kOutlinedStyle.Sized(size.y * 0.74f), {0, 1}, {size.x - size.y, 0});
  gauge.SetShare(0);
  return gauge;
}

void Gauge::SetShare(float share) {
  fill_->SetActive(share > 0);
  // The fill is never narrower than it is high. In a 200 by 30 bar it runs from 23 to 193, so a
  // half share gives 108.
  if (share > 0) fill_->size.x = std::lerp(fill_->size.y, node().size.x - 2 * fill_->position.x, std::min(share, 1.f));
}

void Gauge::SetProgress(int done, int goal) {
  // A goal of 0 counts as reached, which also avoids dividing by zero.
  SetShare(goal > 0 ? static_cast<float>(done) / goal : 1);
  label->Set(fmt::format("{}/{}", done, goal));
}

}  // namespace wc
