/*
 * Emits particles as an effect's time passes and works out their look afresh for every picture.
 * `Animate` only removes the dead and adds the newly due, while `Draw` derives place, size and
 * opacity from a particle's age. Both go by `time_`, which `Play` sets back together with the
 * counts of what was emitted.
 */
#include "engine/draw/particles.h"

#include <algorithm>
#include <cmath>

#include "engine/device.h"
#include "engine/draw/painter.h"
#include "engine/scene/clock.h"

namespace wc {
namespace {

float Pick(Spread spread) { return Device::Get().sparkle.Range(spread.min, spread.max); }

template <class T>
const T& Pick(const std::vector<T>& choices) {
  return choices[Device::Get().sparkle.Range(0, static_cast<int>(choices.size()))];
}

// With a `fadeIn` of 0.2 and a `fadeOut` of 0.4, opacity is 0.5 at share 0.1, full from 0.2 to
// 0.6, and 0.5 again at 0.8. Where the two overlap, the lower one counts.
float Opacity(const Emitter& emitter, float share) {
  const float rising = emitter.fadeIn > 0 ? share / emitter.fadeIn : 1;
  const float falling = emitter.fadeOut > 0 ? (1 - share) / emitter.fadeOut : 1;
  return std::min({rising, falling, 1.f});
}

}  // namespace

ParticleSystem::ParticleSystem(const ParticleEffect& effect) : effect_(effect) {
  std::size_t most = 0;
  for (const Emitter& emitter : effect.emitters) {
    sources_.push_back({&emitter, {emitter.sprites.begin(), emitter.sprites.end()}});
    most += emitter.burst + static_cast<std::size_t>(emitter.rate * emitter.life.max) + 2;
  }
  particles_.reserve(most);
}

void ParticleSystem::Play() {
  time_ = 0;
  particles_.clear();
  for (Source& source : sources_) source.emitted = 0;
}

void ParticleSystem::Animate() {
  time_ += Clock::Delta();
  std::erase_if(particles_, [this](const Particle& particle) { return time_ - particle.birth >= particle.life; });
  // Without looping, emission stops at the duration while `time_` runs on, so the last particles
  // live out their lives.
  const double emitting = effect_.loop ? time_ : std::min<double>(time_, effect_.duration);
  for (Source& source : sources_) {
    const Emitter& emitter = *source.emitter;
    if (emitting < emitter.delay) continue;
    // The total due since the start, not this frame's part, so that fractions are not lost between
    // frames. With a burst of 5, a rate of 10 and a delay of 0.5, 8 are due at 0.84 seconds. A
    // loop does not repeat the burst.
    const int due = emitter.burst + static_cast<int>((emitting - emitter.delay) * emitter.rate);
    for (; source.emitted < due; ++source.emitted) Emit(source);
  }
}

void ParticleSystem::Emit(const Source& source) {
  const Emitter& emitter = *source.emitter;
  // A burst shares the directions out, so that a few particles do not all leave on one side.
  const float share =
      source.emitted < emitter.burst ? (source.emitted + Pick(Spread{0, 1})) / emitter.burst : Pick(Spread{0, 1});
  // In a burst of 4 over 0 to 360 degrees, the third particle gets a share from 0.5 to 0.75 and
  // leaves between 180 and 270.
  const float degrees = std::lerp(emitter.direction.min, emitter.direction.max, share);
  const Vec2 heading = Transform::Of({0, 0}, {1, 1}, degrees).xAxis;
  const Vec2 inArea = emitter.area * Vec2{Pick(Spread{-0.5f, 0.5f}), Pick(Spread{-0.5f, 0.5f})};
  particles_.push_back({
      .emitter = &emitter,
      .sprite = Pick(source.sprites).data(),
      .color = Pick(emitter.colors),
      .birth = time_,
      .life = Pick(emitter.life),
      .scale = Pick(emitter.scale),
      .rotation = Pick(emitter.rotation) + (emitter.facesDirection ? degrees - 90 : 0),
      .spin = Pick(emitter.spin),
      .start = emitter.offset + inArea + heading * Pick(emitter.radius),
      .velocity = heading * Pick(emitter.speed),
      .worldOrigin = emitter.leavesTrail ? node().ToWorld().origin : Vec2{0, 0},
  });
}

void ParticleSystem::Draw(Painter& painter, const Placement& placement) {
  for (const Particle& particle : particles_) {
    if (!particle.sprite) continue;
    const Emitter& emitter = *particle.emitter;
    const auto age = static_cast<float>(time_ - particle.birth);
    const float share = age / particle.life;
    // The integral of a speed that decays exponentially: at drag 2 and age 0.5 a particle has gone
    // as far as 0.32 seconds at full speed would take it. Gravity is added without drag.
    const float travel = emitter.drag > 0 ? (1 - std::exp(-emitter.drag * age)) / emitter.drag : age;
    const Vec2 position = particle.start + particle.velocity * travel - Vec2{0, emitter.gravity * age * age / 2};
    const float size = particle.scale * std::lerp(emitter.startSize, emitter.endSize, Eased(emitter.sizeEase, share));

    Transform toWorld = placement.toWorld;
    // Only the origin is held; the node's present turn and scale still apply.
    if (emitter.leavesTrail) toWorld.origin = particle.worldOrigin;
    const Color tint = particle.color.WithAlpha(particle.color.a * placement.alpha * Opacity(emitter, share));
    painter.DrawSprite(*particle.sprite,
                       toWorld * Transform::Of(position, Vec2(size), particle.rotation + particle.spin * age),
                       {tint, emitter.additive});
  }
}

}  // namespace wc
