/*
 * Describes two particle effects as data, a single burst and an endless fall, and puts both on one
 * new node. They share their confetti shapes and colours, and because they share the node too,
 * moving it moves both.
 */
#include "ui/kit/confetti.h"

#include "engine/draw/particles.h"
#include "ui/kit/palette.h"

namespace wc {
namespace {

// These lists must stay above the effects, which copy them when they are initialised: constants in
// one source file are set up from top to bottom.
const std::vector<std::string> kConfettiShapes{"effects/confetti-strip", "effects/confetti-curl",
                                               "effects/confetti-triangle"};
const std::vector<Color> kConfettiColors{kGold, Rgb(0xff7396), Rgb(0x5ff0dc), Rgb(0xb88cff), Rgb(0x8fe94e)};

// All 70 pieces appear at once and live at most 2.8 seconds, which fits in the duration of 3. The
// directions cover the upper half circle and 10 degrees more on either side. Drag soon uses up the
// high starting speed, and gravity then takes over.
const ParticleEffect kConfettiBurst{.duration = 3,
                                    .emitters = {{.sprites = kConfettiShapes,
                                                  .colors = kConfettiColors,
                                                  .burst = 70,
                                                  .life = {1.8f, 2.8f},
                                                  .area = {300, 40},
                                                  .direction = {-10, 190},
                                                  .speed = {350, 1100},
                                                  .drag = 2.2f,
                                                  .gravity = 260,
                                                  .scale = {0.9f, 1.4f},
                                                  .rotation = {0, 360},
                                                  .spin = {-400, 400}}}};

// Eleven pieces a second that live 5.5 seconds on average keep about 60 in the air. They head
// within 15 degrees of straight down at a steady pace, without gravity or drag. The second emitter
// adds notes that drift upwards, about 3 at a time, since 1.3 a second live around 2.3 seconds.
const ParticleEffect kConfettiFall{.loop = true,
                                   .emitters = {{.sprites = kConfettiShapes,
                                                 .colors = kConfettiColors,
                                                 .rate = 11,
                                                 .life = {4, 7},
                                                 .offset = {0, 200},
                                                 .area = {900, 500},
                                                 .direction = {255, 285},
                                                 .speed = {70, 150},
                                                 .scale = {0.8f, 1.2f},
                                                 .fadeIn = 0.06f,
                                                 .fadeOut = 0.2f,
                                                 .rotation = {0, 360},
                                                 .spin = {-160, 160}},
                                                {.sprites = {"effects/note-gold", "effects/note-mint"},
                                                 .rate = 1.3f,
                                                 .life = {2, 2.6f},
                                                 .offset = {0, 60},
                                                 .area = {620, 40},
                                                 .direction = {75, 105},
                                                 .speed = {50, 70},
                                                 .scale = {0.9f, 1.2f},
                                                 .startSize = 0.3f,
                                                 .fadeIn = 0.1f,
                                                 .rotation = {-15, 15}}}};

}  // namespace

Node& Confetti(Node& parent) {
  // The offsets of the emitters add to this height, so the fall is centred 510 above the parent's
  // middle.
  Node& confetti = parent.AddChild("confetti", {0, 310});
  confetti.Add<ParticleSystem>(kConfettiBurst);
  confetti.Add<ParticleSystem>(kConfettiFall);
  return confetti;
}

}  // namespace wc
