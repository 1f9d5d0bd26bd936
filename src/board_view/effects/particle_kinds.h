/*
 * Describes a particle effect as plain data, from which Particle_Manager builds a pool and plays
 * copies.
 */
#pragma once

#include "board/rules/actions/particle_effect.h"
#include "board/rules/actions/sfx.h"
#include "engine/draw/particles.h"

namespace wc {

struct ParticleKind {
  // kOnCell copies take the board's scale, kOverPopups copies move to the popup effect layer, and
  // kOverBoard copies do neither.
  enum class Place { kOnCell, kOverBoard, kOverPopups };

  const char* name;
  int preload;
  Place place;
  SFX sound;
  ParticleEffect effect;
};

const ParticleKind& KindOf(PARTICLEEFFECT effect);

}  // namespace wc
