/*
 * Gives each particle effect a pool of its own and plays copies from it. Awake has to run before
 * anything is played, and so does that of BlockCreate_Manager, whose roots supply the parent and
 * the scale. Ordinary effects go back after the duration in their table row, while the bonus light
 * is moved by a tween and goes back some time after landing.
 */
#include "board_view/effects/particle_manager.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "board_view/effects/block_create_manager.h"
#include "board_view/effects/effect_templates.h"
#include "board_view/effects/particle_kinds.h"
#include "engine/draw/image.h"
#include "engine/motion/tween.h"
#include "music/effects/sfx_player.h"
#include "ui/button_manager.h"
#include "ui/kit/layers.h"

namespace wc {
namespace {

constexpr float kArcReach = 5;

void BuildParticles(Node& root, const ParticleKind& kind) {
  if (kind.place == ParticleKind::Place::kOverPopups) root.layer = kPopupEffectLayer;
  AddArt(root).Add<ParticleSystem>(kind.effect);
  root.Add<SFXPlayer>(SFXPlayData{kind.sound, true});
}

// Off to one side of the way, so that the light sweeps round to its block.
Vec2 ArcCentre(Vec2 to) {
  // The centre of the arc is the backdrop's centre pushed aside by kArcReach. With the backdrop at
  // the origin and `to` at (3, 4), `aside` is (-4, -3), already 5 long, so the arc turns around
  // (-4, -3). A target right at the backdrop's centre gives a zero vector, which cannot be
  // normalized, so the push is left out.
  const Vec2 centre = Buttons().m_BG1->node().WorldPosition();
  const Vec2 aside{centre.y - to.y, centre.x - to.x};
  return glm::length(aside) > 1e-5f ? centre + glm::normalize(aside) * kArcReach : centre;
}

}  // namespace

// The cross and dot products give a signed angle of at most 180 degrees, so the turn takes the
// shorter way. From (2, 0) to (0, 4) at t = 0.5 the angle is 45 degrees and the length 3. A vector
// near zero has no direction and would be divided by, hence the straight blend.
Vec2 Slerp(Vec2 from, Vec2 to, float t) {
  const float fromLength = glm::length(from), toLength = glm::length(to);
  if (fromLength < 1e-5f || toLength < 1e-5f) return Lerp(from, to, t);
  const float angle = std::atan2(from.x * to.y - from.y * to.x, glm::dot(from, to));
  return Transform::Of({0, 0}, Vec2(std::lerp(fromLength, toLength, t) / fromLength), glm::degrees(angle * t))(from);
}

void Particle_Manager::Awake() {
  for (int i = 0; i < kParticleEffectCount; ++i) {
    const auto effect = static_cast<PARTICLEEFFECT>(i);
    const ParticleKind& kind = KindOf(effect);
    // Pools from an earlier load are still in their slots and are kept.
    if (ObjectPooler::Get(SlotOf(effect))) continue;
    ObjectPooler::Add(
        SlotOf(effect), kind.name, [&kind](Node& root) { BuildParticles(root, kind); }, kind.preload);
  }
}

void Particle_Manager::PlayEffect(PARTICLEEFFECT effectType, Vec2 position) {
  const ParticleKind& kind = KindOf(effectType);
  Node& effect = BlockCreate_Manager::Spawn(SlotOf(effectType), position);
  if (kind.place == ParticleKind::Place::kOnCell) effect.scale = BlockCreate_Manager::m_Root->scale;
  ObjectPooler::Get(SlotOf(effectType))->Despawn(effect, kind.effect.duration);
}

void Particle_Manager::MoveToLight(Node& go, Vec2 from, Vec2 to, float time, std::function<void()> onComplete) {
  constexpr OBJECTPOOL kSlot = SlotOf(PARTICLEEFFECT::BONUSLIGHT);
  Node& light = BlockCreate_Manager::Spawn(kSlot, from);
  const Vec2 centre = ArcCentre(to);
  TweenValue(go, 0, 1, time, [=, &light](float t) {
    light.position = centre + Slerp(from - centre, to - centre, t);
  }).Then([=, &light] {
    // The light stays out for twice the flight time after landing, but onComplete runs at once:
    // after a flight of 0.5 seconds the light goes back a second later.
    ObjectPooler::Get(kSlot)->Despawn(light, 2 * time);
    onComplete();
  });
}

}  // namespace wc
