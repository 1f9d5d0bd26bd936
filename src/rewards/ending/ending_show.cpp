/*
 * Holds the timelines of the ending and its particles. The layer waits in "ending_waiting" until
 * "action", plays "ending_action" and rests in "End"; "close" plays "ending_close", which returns
 * to "End". Each of these timelines begins with the curtain width and dragon scale at which the
 * one before it stopped, so a changed end value must be changed in the next one too.
 */
#include "rewards/ending/ending_show.h"

#include <fmt/format.h>

#include "ui/kit/palette.h"

namespace wc {
namespace {

using enum Property;

constexpr float kCurtainGathered = 0.1f;  // of its width
constexpr float kDragonSwell = 1.22f;     // on top of what its flight gives it

// Seconds from the opening of the curtain.
constexpr float kFirstEntrance = 0.55f;
constexpr float kEntranceGap = 0.125f;  // a sixteenth note of most songs
constexpr float kTitle = 2.4f;
constexpr float kStory = 3;
// The button is full size 0.3 later, at 4.1, which is also when "End" begins and
// EndingPopup::Close starts to take presses.
constexpr float kButton = 3.8f;

std::string PathOfSinger(int value) { return "stage/" + ChorusPlaceName(value); }

void MoveCurtain(AnimationState& state, const std::vector<Keyframe>& width) {
  // Only the width is scaled: at 1 a half covers its side of the window, at 0 it is gathered at
  // the edge.
  for (const char* half : {"curtain/left", "curtain/right"}) state.tracks.push_back({half, kScaleX, width});
}

AnimationState Hush() {
  AnimationState state{.name = "ending_waiting",
                       .length = 1,
                       .tracks = {{"dimmer", kAlpha, {{0, 0}, {0.8f, 0.6f}}},
                                  {"stage", kScale, {{0, 0}}},
                                  {"words", kScale, {{0, 0}}},
                                  {"curtain/valance", kY, {{0, 150}, {0.5f, 0, Ease::kOutCubic}}},
                                  {"dragon/halo", kAlpha, {{0, 0}, {0.5f, 1}}},
                                  {"dragon", kScale, {{0.1f, 1}, {0.3f, 1.2f}, {0.7f, 1, Ease::kOutBack}}}}};
  // The curtain is shut at 0.95, and Flight waits a full second before the dragon moves, so the
  // board is covered by then.
  MoveCurtain(state, {{0.1f, 0}, {0.95f, 1}});
  return state;
}

AnimationState Reveal() {
  AnimationState state{
      .name = "ending_action",
      .length = kButton + 0.3f,
      .tracks = {{"stage/light", kScale, {{0.2f, 0.2f}, {1.4f, 1, Ease::kOutCubic}}},
                 {"dragon",
                  kScale,
                  {{kTitle - 0.3f, 1}, {kTitle, 0.92f}, {kTitle + 0.4f, kDragonSwell, Ease::kOutBack}}},
                 {"words/ribbon", kScale, {{kTitle, 0}, {kTitle + 0.4f, 1, Ease::kOutBack}}},
                 {"words/story", kAlpha, {{kStory, 0}, {kStory + 0.5f, 1}}},
                 {"words/story", kY, {{kStory, -24}, {kStory + 0.5f, 0, Ease::kOutCubic}}},
                 {"words/bow", kScale, {{kButton, 0}, {kButton + 0.3f, 1, Ease::kOutBack}}}},
      .next = "End",
      .events = {{0.1f, "reveal"}}};
  MoveCurtain(state, {{0, 1}, {1, kCurtainGathered}});
  // Entrances start at 0.55 and follow in steps of 0.125. The thirteenth comes at 0.55 + 12 *
  // 0.125 = 2.05 and is full size at 2.35, just before the title at 2.4, when all hop together.
  // More singers or a wider gap would run into that hop.
  for (float time = kFirstEntrance; const int value : kChorus) {
    state.tracks.push_back({PathOfSinger(value), kScale, {{time, 0}, {time + 0.3f, 1, Ease::kOutBack}}});
    state.tracks.push_back({PathOfSinger(value),
                            kY,
                            {{kTitle, 0}, {kTitle + 0.2f, 30, Ease::kOutQuad}, {kTitle + 0.4f, 0, Ease::kInQuad}}});
    state.events.push_back({time, "entrance"});
    time += kEntranceGap;
  }
  state.events.push_back({kTitle, "title"});
  return state;
}

// The chorus bows while the words fade, the curtain shuts between 0.5 and 1.2, and then the whole
// popup fades out. CloseSequence waits for this state to end, so its length decides when the
// result appears.
AnimationState Bow() {
  constexpr float kCurtainShut = 1.2f, kGone = 1.6f;
  // The stage vanishes in one step at 1.2, behind the shut curtain; otherwise it could show
  // through while the curtain fades.
  AnimationState state{.name = "ending_close",
                       .length = kGone,
                       .tracks = {{"words", kAlpha, {{0, 1}, {0.25f, 0}}},
                                  {"dragon", kScale, {{0.5f, kDragonSwell}, {kCurtainShut, 0, Ease::kInBack}}},
                                  {"stage", kAlpha, {{0, 1}, {kCurtainShut, 0, Ease::kStep}}},
                                  {"", kAlpha, {{kCurtainShut, 1}, {kGone, 0}}}},
                       .next = "End"};
  MoveCurtain(state, {{0.5f, kCurtainGathered}, {kCurtainShut, 1}});
  for (const int value : kChorus) {
    state.tracks.push_back({PathOfSinger(value), kScaleY, {{0, 1}, {0.25f, 0.8f}, {0.55f, 0.8f}, {0.8f, 1}}});
  }
  return state;
}

Emitter Rocket(Vec2 place, float delay, Color color) {
  return {.sprites = {"effects/star", "effects/sparkle"},
          .colors = {color, color, kWhite},
          .burst = 26,
          .delay = delay,
          .life = {0.9f, 1.3f},
          .offset = place,
          .speed = {330, 430},
          .drag = 3,
          .gravity = 110,
          .scale = {0.4f, 0.7f},
          .endSize = 0.4f,
          .sizeEase = Ease::kInQuad,
          .spin = {-200, 200}};
}

}  // namespace

// The builder and the tracks both take the name from here, which keeps them in agreement: 64 gives
// "singer_64".
std::string ChorusPlaceName(int value) { return fmt::format("singer_{}", value); }

const AnimationLayer kEndingShow{
    .states = {Hush(), Reveal(), Bow(), {.name = "End"}},
    .transitions = {{.trigger = "action", .to = "ending_action", .from = "ending_waiting"},
                    {.trigger = "close", .to = "ending_close"}},
};

// It starts and ends at -9, so the loop has no jump. The angle adds to the tilt of the lamp that
// holds the beam.
const AnimationLayer kBeamSweep{
    .states = {{.name = "sweep", .length = 4, .tracks = {{"", kRotation, {{0, -9}, {2, 9}, {4, -9}}}}, .loop = true}}};

const ParticleEffect kDragonTrail{.loop = true,
                                  .emitters = {{.sprites = {"effects/twinkle", "effects/sparkle"},
                                                .colors = {kGold, kWhite},
                                                .rate = 22,
                                                .life = {0.7f, 1.2f},
                                                .radius = {60, 100},
                                                .speed = {10, 40},
                                                .leavesTrail = true,
                                                .scale = {0.25f, 0.5f},
                                                .endSize = 0.3f,
                                                .sizeEase = Ease::kInQuad,
                                                .fadeIn = 0.15f}}};

// The last rocket bursts at 2.5 and its stars live for at most 1.3, so they are gone by 3.8,
// before the loop restarts at 4.
const ParticleEffect kFireworks{
    .duration = 4,
    .loop = true,
    .emitters = {Rocket({-230, 350}, 0, kGold), Rocket({230, 380}, 0.25f, Rgb(0x5ff0dc)),
                 Rocket({-210, 190}, 1.5f, Rgb(0xff7396)), Rocket({220, 220}, 2.5f, kGold)}};

}  // namespace wc
