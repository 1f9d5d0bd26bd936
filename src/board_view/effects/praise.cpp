/*
 * Builds a praise banner from a picture, its phrase, a burst of confetti and an animation that
 * plays once. The animator sits on the root and moves the child by its name, while Prasing_Script,
 * also on the root, later destroys the whole tree.
 */
#include "board_view/effects/praise.h"

#include "engine/draw/particles.h"
#include "ui/kit/kit.h"

namespace wc {
namespace {

struct Banner {
  const char* sprite;
  const char* phrase;
};
// The value of Praise is the index, so the rows must keep the order of that enum.
constexpr Banner kBanners[]{{"effects/praise-fantastic", "PRAISE_FANTASTIC"},
                            {"effects/praise-perfect", "PRAISE_PERFECT"},
                            {"effects/praise-amazing", "PRAISE_AMAZING"},
                            {"effects/praise-bonus", "PRAISE_BONUS_TIME"}};

// The banner pops in within 0.3 seconds, swells slowly to 1.05 and shrinks to nothing at 1.25.
// That is a quarter of a second before its node is destroyed, so a longer clip needs a longer
// delay in Prasing_Script.
const AnimationLayer kBannerAnimation{
    .states = {{
        .name = "show",
        .length = 1.25f,
        .tracks =
            {{"banner", Property::kScale, {{0, 0}, {0.3f, 1, Ease::kOutBack}, {1, 1.05f}, {1.25f, 0, Ease::kInBack}}},
             {"banner", Property::kRotation, {{0, -14}, {0.4f, 3, Ease::kOutBack}}},
             {"banner", Property::kY, {{0, 0}, {1.25f, 24, Ease::kLinear}}}},
    }}};

// The pieces live 1.3 seconds at most, which also fits within the 1.5 seconds the node has.
const ParticleEffect kConfetti{
    .emitters = {{
        .sprites = {"effects/confetti-strip", "effects/confetti-curl", "effects/confetti-triangle", "effects/note"},
        .colors = {kGold, Rgb(0xff7aa8), Rgb(0x5ff0d8), Rgb(0xc19bff), Rgb(0x8fe94e)},
        .burst = 26,
        .life = {0.9f, 1.3f},
        .area = {320, 30},
        .speed = {300, 760},
        .drag = 3.5f,
        .gravity = 260,
        .scale = {0.8f, 1.2f},
        .rotation = {0, 360},
        .spin = {-300, 300},
    }}};

}  // namespace

void BuildPraise(Node& root, Praise praise) {
  const Banner& look = kBanners[static_cast<int>(praise)];
  root.Add<Prasing_Script>();
  root.Add<ParticleSystem>(kConfetti);
  // The tracks of kBannerAnimation look this name up, so the two must change together.
  Node& banner = root.AddChild("banner");
  Picture(banner, look.sprite);
  Label(banner, look.phrase, kOutlinedStyle.Sized(60), {0, 3}, {390, 84});
  root.Add<Animator>(kBannerAnimation);
}

}  // namespace wc
