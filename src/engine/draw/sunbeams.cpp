#include "engine/draw/sunbeams.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/draw/painter.h"

namespace wc {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kBeams = 14;
// Each beam's half width, as an angle.
const float kHalfWidth = std::atan(0.112f);
// The light is full in the middle, falls to `kKneeLight` by `kKnee` of the way out, and is gone at the end.
constexpr float kKnee = 0.45f, kKneeLight = 0.55f;

Vec2 Heading(float radians) { return {std::sin(radians), std::cos(radians)}; }

// A side of a beam fades from its inner points to its outer ones, `soft` apart, at the knee and at the end.
struct Edge {
  Vec2 kneeIn, kneeOut, endIn, endOut;
};

// `side` is -1 for a beam's left edge and 1 for its right.
Edge EdgeOf(float beamAngle, float side, Vec2 middle, float reach, float soft) {
  const float angle = beamAngle + side * kHalfWidth;
  const Vec2 along = Heading(angle) * reach, across = Heading(angle + side * kPi / 2) * soft;
  const Vec2 knee = middle + along * kKnee - across * 0.5f, end = middle + along - across * 0.5f;
  return {knee, knee + across, end, end + across};
}

}  // namespace

void Sunbeams::Draw(Painter& painter, const Placement& placement) {
  const Vec2 middle = placement.rect.Center();
  const float reach = std::min(placement.rect.Size().x, placement.rect.Size().y) / 2;
  if (reach <= 0) return;
  // Edges fade over a pixel, as smooth sampling of a picture shows them; towards the middle, where the beams meet and
  // are thin, over less.
  const float soft = painter.UnitsPerPixel(placement.toWorld);
  const Color full = color.WithAlpha(color.a * placement.alpha), knee = full.WithAlpha(full.a * kKneeLight),
              none = full.WithAlpha(0);
  const Transform& toWorld = placement.toWorld;
  for (int beam = 0; beam < kBeams; ++beam) {
    const float angle = 2 * kPi * static_cast<float>(beam) / kBeams;
    const std::array edges{EdgeOf(angle, -1, middle, reach, soft), EdgeOf(angle, 1, middle, reach, soft)};
    const auto& [left, right] = edges;
    painter.Shade(std::array{middle, right.kneeIn, left.kneeIn}, std::array{full, knee, knee}, toWorld);
    painter.Shade(std::array{left.kneeIn, right.kneeIn, right.endIn, left.endIn}, std::array{knee, knee, none, none},
                  toWorld);
    for (const Edge& edge : edges) {
      painter.Shade(std::array{middle, edge.kneeIn, edge.kneeOut}, std::array{full, knee, none}, toWorld);
      painter.Shade(std::array{edge.kneeIn, edge.endIn, edge.endOut, edge.kneeOut}, std::array{knee, none, none, none},
                    toWorld);
    }
  }
}

}  // namespace wc
