#pragma once

#include <functional>

#include "board/rules/actions/particle_effect.h"
#include "engine/scene/node.h"

namespace wc {

// Plays the pooled particle effects, each with its own sound where it has one. Positions are in the world.
class Particle_Manager : public Component {
 public:
  // An effect that belongs to a cell takes the size of the board's cells.
  void PlayEffect(PARTICLEEFFECT effectType, Vec2 position);

  // Flies the bonus light along an arc. The flight is a tween of `go`.
  void MoveToLight(Node& go, Vec2 from, Vec2 to, float time, std::function<void()> onComplete);

  void Awake() override;
};

// Turns one vector toward another around the origin while its length changes evenly.
Vec2 Slerp(Vec2 from, Vec2 to, float t);

}  // namespace wc
