#pragma once

#include <string>
#include <vector>

#include "base/color.h"
#include "engine/assets/sprite.h"
#include "engine/motion/ease.h"
#include "engine/scene/component.h"

namespace wc {

// Each particle draws its own value between the two.
struct Spread {
  constexpr Spread(float both) : min(both), max(both) {}
  constexpr Spread(float min, float max) : min(min), max(max) {}
  float min, max;
};

// One kind of particle. Lengths are in the node's units, times in seconds, angles in degrees anticlockwise from right.
struct Emitter {
  std::vector<std::string> sprites;  // one is drawn for each particle, and one of the colours
  std::vector<Color> colors{kWhite};
  bool additive = false;

  int burst = 0;   // at the start
  float rate = 0;  // a second, for the effect's duration
  float delay = 0;
  Spread life = 0.5f;

  Vec2 offset{0, 0};
  Vec2 area{0, 0};    // it is born anywhere in a box of this size...
  Spread radius = 0;  // ...and this far out along its direction
  Spread direction{0, 360};
  Spread speed = 0;
  float drag = 0;            // the speed falls by the factor e in 1 / drag seconds
  float gravity = 0;         // downward
  bool leavesTrail = false;  // stays where it was born when the node moves on

  Spread scale = 1;
  float startSize = 1;  // multiplied with `scale` at birth, and eased to `endSize` at death
  float endSize = 1;
  Ease sizeEase = Ease::kOutCubic;
  float fadeIn = 0;  // the shares of its life that fading takes
  float fadeOut = 0.4f;
  Spread rotation = 0;
  Spread spin = 0;
  bool facesDirection = false;  // its top points the way it set out
};

struct ParticleEffect {
  float duration = 1;
  bool loop = false;
  std::vector<Emitter> emitters;
};

// Plays an effect from its start whenever it is shown. Keeps a reference to the effect, usually a static constant.
class ParticleSystem : public Component {
 public:
  explicit ParticleSystem(const ParticleEffect& effect);
  explicit ParticleSystem(ParticleEffect&&) = delete;

  // From the start, dropping the particles that are about.
  void Play();

  void OnEnable() override { Play(); }
  void Animate() override;
  void Draw(Painter& painter, const Placement& placement) override;

 private:
  struct Source {
    const Emitter* emitter;
    std::vector<Sprite> sprites;
    int emitted = 0;
  };
  // Its whole path follows from these and its age.
  struct Particle {
    const Emitter* emitter;
    SpriteData* sprite;
    Color color;
    double birth;
    float life, scale, rotation, spin;
    Vec2 start, velocity, worldOrigin;
  };

  void Emit(const Source& source);

  const ParticleEffect& effect_;
  std::vector<Source> sources_;
  std::vector<Particle> particles_;
  double time_ = 0;
};

}  // namespace wc
