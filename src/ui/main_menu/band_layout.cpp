/*
 * Lays out the band from back to front: light, rising notes, podium, drums, singers and at last
 * the microphone. The positions are fixed and relative to `root`, so the whole band moves with
 * that node.
 */
#include "engine/draw/particles.h"
#include "ui/kit/kit.h"
#include "ui/main_menu/main_menu.h"

namespace wc {
namespace {

// At 1.4 notes a second, each living 2.2 to 2.8 s, three or four are in the air at once.
const ParticleEffect kRisingNotes{.loop = true,
                                  .emitters = {{
                                      .sprites = {"effects/note-gold", "effects/note-pink", "effects/note-mint"},
                                      .rate = 1.4f,
                                      .life = {2.2f, 2.8f},
                                      .area = {440, 40},
                                      .direction = {75, 105},
                                      .speed = {50, 70},
                                      .scale = {0.8f, 1.05f},
                                      .startSize = 0.3f,
                                      .fadeIn = 0.1f,
                                      .fadeOut = 0.3f,
                                      .rotation = {-15, 15},
                                      .spin = {-12, 12},
                                  }}};

}  // namespace

void BuildBand(Node& root) {
  Rays(root, {0, 90}, 760, kWhite.WithAlpha(0.3f), Turning::kNot);
  root.AddChild("notes", {0, 40}).Add<ParticleSystem>(kRisingNotes);
  Picture(root, "menu/podium", {0, -120});
  for (float x : {-94.f, 94.f}) Picture(root, "menu/drum", {x, -10});
  // These two stand in the back row, with their feet at 98 - 107 = -9; the three singers added
  // after them stand lower and in front.
  Singer(root, 16, {{-104, 98}, 1, true});
  Singer(root, 256, {{102, 98}, 1, true});
  Singer(root, 2, {{-170, -42}, 1.05f, true});
  Singer(root, 8, {{170, -42}, 1.05f, true});
  Singer(root, 2048, {{0, -42}, 1.2f, true});
  Picture(root, "menu/microphone", {60, -168});
}

}  // namespace wc
