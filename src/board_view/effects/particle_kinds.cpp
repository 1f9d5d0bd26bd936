/*
 * Holds the name, preload count, place, sound and look of each particle effect in one static
 * table. Small builders turn a few figures, such as life and reach, into full emitter settings,
 * and the rows combine their results. The table is built at the first call of KindOf and never
 * moves afterwards, so a reference to a row stays valid while the program runs.
 */
#include "board_view/effects/particle_kinds.h"

#include "ui/kit/palette.h"

namespace wc {
namespace {

using Sprites = std::vector<std::string>;
using Colors = std::vector<Color>;

constexpr Color kPink = Rgb(0xff7aa8);
constexpr Color kMint = Rgb(0x5ff0d8);
constexpr Color kViolet = Rgb(0xc19bff);
constexpr Color kWarm = Rgb(0xffe9a0);
constexpr Color kAsh = Rgb(0x7d7391);

// Works on its own copy of the list, so "glow" comes back as "effects/glow" and the caller's names
// stay as they were.
Sprites Effects(Sprites names) {
  for (std::string& name : names) name.insert(0, "effects/");
  return names;
}

// One picture that swells and fades where it is.
Emitter Swell(const char* sprite, Color color, float life, float from, float to) {
  return {.sprites = Effects({sprite}),
          .colors = {color},
          .burst = 1,
          .life = life,
          .startSize = from,
          .endSize = to,
          .fadeOut = 0.7f};
}

// A Swell that starts at 60% of its final size and adds its light to what lies below. A size of 3
// grows from 1.8 to 3. The alpha of `color` tones the light down.
Emitter Glow(Color color, float life, float size) {
  Emitter glow = Swell("glow", color, life, size * 0.6f, size);
  glow.additive = true;
  return glow;
}

// Flies out to about `reach`, slows and dwindles.
Emitter Spray(Sprites sprites, Colors colors, int count, float life, float reach, Spread scale) {
  // The start radius and the speed both grow with `reach`, and drag brakes the flight. A reach of
  // 150 gives a radius of 45 and speeds of 450 to 750. The distance covered depends on speed and
  // drag together, so changing one alone makes `reach` untrue. Lives spread from 70% of `life` up
  // to the whole, so the pieces do not vanish together.
  return {.sprites = Effects(std::move(sprites)),
          .colors = std::move(colors),
          .burst = count,
          .life = {life * 0.7f, life},
          .radius = reach * 0.3f,
          .speed = {reach * 3, reach * 5},
          .drag = 6,
          .scale = scale,
          .endSize = 0.3f,
          .sizeEase = Ease::kInQuad,
          .fadeOut = 0.3f,
          .rotation = {-25, 25},
          .spin = {-90, 90}};
}

// Thrown up, and falls tumbling.
Emitter Debris(Sprites sprites, int count, float life, float speed, float gravity) {
  // Directions run from 15 to 165 degrees, a fan around straight up, so each piece rises before
  // gravity pulls it down. A speed of 460 gives launches between 230 and 460. `life` is the
  // longest a piece can last, the shortest being three quarters of it, so the duration in the row
  // has to cover `life`.
  return {.sprites = Effects(std::move(sprites)),
          .burst = count,
          .life = {life * 0.75f, life},
          .area = {80, 100},
          .direction = {15, 165},
          .speed = {speed * 0.5f, speed},
          .drag = 1.5f,
          .gravity = gravity,
          .scale = {0.8f, 1.2f},
          .fadeOut = 0.3f,
          .rotation = {0, 360},
          .spin = {-360, 360}};
}

// Gravity is negative here, so the smoke drifts upward, against the pull that Debris uses. Each
// puff grows from half to 1.2 times its own scale as it fades. With a life of 0.7 the puffs last
// from 0.42 to 0.7 seconds, which thins the cloud out bit by bit.
Emitter Puffs(Color color, int count, float life, float reach) {
  return {.sprites = Effects({"smoke-1", "smoke-2"}),
          .colors = {color},
          .burst = count,
          .life = {life * 0.6f, life},
          .radius = reach * 0.3f,
          .speed = {reach * 2, reach * 4},
          .drag = 5,
          .gravity = -120,
          .scale = {0.6f, 1},
          .startSize = 0.5f,
          .endSize = 1.2f,
          .fadeOut = 0.6f,
          .rotation = {0, 360},
          .spin = {-60, 60}};
}

// The life is fixed, so a larger `reach` makes the streaks faster, not longer lived. A reach of
// 150 gives a start radius of 60 and speeds of 600 to 750.
Emitter Streaks(Color color, int count, float reach) {
  return {.sprites = Effects({"streak"}),
          .colors = {color},
          .burst = count,
          .life = 0.35f,
          .radius = reach * 0.4f,
          .speed = {reach * 4, reach * 5},
          .drag = 7,
          .endSize = 0.3f,
          .rotation = 180,
          .facesDirection = true};
}

std::vector<Emitter> Comet() {
  return {{.sprites = Effects({"dot", "sparkle"}),
           .colors = {kGold, kWhite},
           .rate = 110,
           .life = 0.4f,
           .area = {18, 18},
           .speed = {0, 40},
           .leavesTrail = true,
           .scale = {0.5f, 0.9f},
           .endSize = 0.1f,
           .sizeEase = Ease::kLinear},
          {.sprites = Effects({"orb"}), .burst = 1, .life = 0.6f, .scale = 0.8f, .fadeOut = 0.15f}};
}

}  // namespace

// The value of `effect` is the index, with no range check, so the rows must stand in the order of
// PARTICLEEFFECT and a new effect needs its row at the matching place. The inner braces hold the
// duration, the loop flag and the emitters. PlayEffect takes the copy back after that duration, so
// a shorter one would cut particles off: "leaves_fall" lasts 1.1 seconds because its debris can
// live that long.
const ParticleKind& KindOf(PARTICLEEFFECT effect) {
  using enum ParticleKind::Place;
  // clang-format off
  static const ParticleKind kKinds[kParticleEffectCount]{
      {"combo_notes", 8, kOverBoard, SFX::NONE, {0.7f, false, {
          Swell("ring-dashes", kViolet, 0.4f, 0.6f, 1.7f),
          Spray({"note-gold", "note-pink", "note-mint"}, {kWhite}, 6, 0.7f, 150, {0.7f, 0.95f})}}},
      {"highest_merge", 8, kOnCell, SFX::HIGHNUMBER, {0.8f, false, {
          Glow(kWarm.WithAlpha(0.55f), 0.45f, 3), Swell("ring", kGold, 0.45f, 0.6f, 2.1f), Streaks(kWarm, 8, 150),
          Spray({"star-gold"}, {kWhite}, 7, 0.75f, 150, {0.6f, 1})}}},
      {"arrival", 4, kOverPopups, SFX::NONE, {0.5f, false, {
          Swell("ring", kWhite, 0.35f, 0.3f, 1), Spray({"twinkle"}, {kWhite, kGold}, 6, 0.45f, 62, {0.35f, 0.6f})}}},
      {"star_won", 3, kOverPopups, SFX::GET_STAR, {0.8f, false, {
          Streaks(kGold, 10, 90), Swell("star-gold", kWhite, 0.5f, 1, 2.8f),
          Spray({"star-gold"}, {kWhite}, 6, 0.75f, 90, {0.35f, 0.55f})}}},
      {"vine_snaps", 4, kOnCell, SFX::REMOVE_LEAF, {0.9f, false, {
          Debris({"shard-vine-1", "shard-vine-2"}, 8, 0.8f, 460, 1100), Debris({"blossom"}, 3, 0.9f, 300, 500)}}},
      {"leaves_fall", 4, kOnCell, SFX::REMOVE_LEAF, {1.1f, false, {
          Debris({"shard-leaf-1", "shard-leaf-2", "shard-leaf-3"}, 9, 1.1f, 260, 380)}}},
      {"tile_breaks", 4, kOnCell, SFX::REMOVE_TILE, {0.7f, false, {
          Puffs(Rgb(0xd8f4f0).WithAlpha(0.7f), 3, 0.45f, 60), Debris({"shard-tile-1", "shard-tile-2"}, 9, 0.65f, 520, 1700)}}},
      {"bush_rustles", 4, kOnCell, SFX::REMOVE_LEAF, {0.8f, false, {
          Puffs(Rgb(0xa4e45c).WithAlpha(0.7f), 3, 0.4f, 50), Debris({"shard-bush-1", "shard-bush-2"}, 10, 0.8f, 400, 800)}}},
      {"blast", 4, kOnCell, SFX::BOMB, {0.8f, false, {
          Puffs(kWhite, 7, 0.7f, 90), Swell("blast", kWhite, 0.35f, 0.5f, 1.5f),
          Debris({"shard-wood-1", "shard-wood-2"}, 5, 0.7f, 620, 1600)}}},
      {"time_bomb_bursts", 2, kOnCell, SFX::TIMEBOMB, {1.1f, false, {
          Swell("shockwave", kWarm, 0.55f, 0.5f, 5), Puffs(kAsh, 10, 1.1f, 150), Swell("blast", kWhite, 0.45f, 0.8f, 2.4f),
          Spray({"flame"}, {kWhite}, 10, 0.6f, 170, {0.9f, 1.4f}), Debris({"shard-bomb"}, 7, 0.9f, 800, 1500)}}},
      {"flag_met", 4, kOnCell, SFX::REMOVE_TIMEBOMB_FLAG, {1, false, {
          Swell("ring", kAlertRed, 0.35f, 0.3f, 1.2f), Debris({"shard-flag"}, 5, 0.9f, 420, 800),
          Spray({"confetti-strip", "confetti-curl", "confetti-triangle"}, {kGold, kPink, kMint}, 14, 0.9f, 140, {0.9f, 1.3f})}}},
      {"bonus", 8, kOnCell, SFX::NONE, {0.6f, false, {
          Glow(kMint.WithAlpha(0.6f), 0.4f, 2.2f), Spray({"star"}, {kWhite, kMint, kPink}, 7, 0.55f, 105, {0.4f, 0.7f})}}},
      {"bonus_light", 8, kOverBoard, SFX::NONE, {0.5f, false, Comet()}},
      {"merge_sparkle", 8, kOnCell, SFX::MERGE, {0.45f, false, {
          Spray({"sparkle"}, {kWhite, kWarm}, 6, 0.42f, 105, {0.45f, 0.8f})}}},
      {"fuse_goes_out", 3, kOnCell, SFX::REMOVE_TIMEBOMB_FLAG, {0.8f, false, {
          Puffs(Rgb(0xe6e2ee), 5, 0.8f, 36), Spray({"ember"}, {kWhite}, 7, 0.5f, 80, {0.7f, 1})}}},
      {"gold_shower", 1, kOverPopups, SFX::COIN_SOUND, {0.9f, false, {
          Glow(kGold.WithAlpha(0.6f), 0.4f, 2), Debris({"coin"}, 7, 0.85f, 380, 1300),
          Spray({"twinkle"}, {kWhite, kWarm}, 7, 0.6f, 110, {0.4f, 0.7f})}}},
  };
  // clang-format on
  return kKinds[static_cast<int>(effect)];
}

}  // namespace wc
