/*
 * Builds the node trees that the small pools copy: floating texts, smoke and flying icons. The art
 * sits in a scaled child, so a root stays in world units while the sizes and offsets of its art
 * are in canvas units. Score, combo and reward texts carry an animator and a component that
 * returns them to their pool at "End". The bonus text, smoke and icons have no such component, so
 * the code that spawns them has to see to their return.
 */
#include "board_view/effects/effect_templates.h"

#include "board_view/effects/animation_end.h"
#include "engine/draw/camera.h"
#include "engine/draw/particles.h"
#include "ui/kit/kit.h"

namespace wc {
namespace {

// The first part is the name AddArt gives its child. The animation tracks and BuildComboText both
// find the text by this path.
constexpr char kLabel[] = "art/label";

// Makes a clip that pops the label from 0.3 to full size in 0.2 seconds, lifts it by `rise` canvas
// units over the whole length and fades it from 65% of the length on. For 0.65 seconds the fade
// starts at about 0.42. The empty "End" state has to follow, since AnimationEndDespawn waits for
// that name.
AnimationLayer RiseAndFade(float seconds, float rise) {
  return {.states = {{.name = "rise",
                      .length = seconds,
                      .tracks = {{kLabel, Property::kScale, {{0, 0.3f}, {0.2f, 1, Ease::kOutBack}}},
                                 {kLabel, Property::kY, {{0, 0}, {seconds, rise, Ease::kOutCubic}}},
                                 {kLabel, Property::kAlpha, {{seconds * 0.65f, 1}, {seconds, 0}}}},
                      .next = "End"},
                     {.name = "End"}}};
}

const AnimationLayer kScoreAnimation = RiseAndFade(0.65f, 60);
const AnimationLayer kComboAnimation = RiseAndFade(0.75f, 46);
const AnimationLayer kRewardAnimation = RiseAndFade(1.3f, 90);

const ParticleEffect kSmoke{.emitters = {
                                {.sprites = {"effects/smoke-black"},
                                 .burst = 1,
                                 .life = 0.55f,
                                 .startSize = 0.7f,
                                 .endSize = 1.15f,
                                 .fadeOut = 0.6f,
                                 .rotation = {0, 360},
                                 .spin = {-60, 60}},
                                {.sprites = {"effects/smoke-1", "effects/smoke-2"},
                                 .colors = {Rgb(0x8d7fa6), Rgb(0x5e4f7a)},
                                 .burst = 4,
                                 .life = {0.4f, 0.65f},
                                 .radius = 34,
                                 .speed = {120, 200},
                                 .drag = 5,
                                 .scale = {0.5f, 0.8f},
                                 .endSize = 0.5f,
                                 .spin = {-120, 120}},
                            }};

// At 36 sparkles a second that live 0.35 seconds each, about 12 are alive at a time. It loops
// because the length of a flight is not known here.
const ParticleEffect kFlightTrail{.loop = true,
                                  .emitters = {
                                      {.sprites = {"effects/sparkle"},
                                       .colors = {kWhite, kGold},
                                       .rate = 36,
                                       .life = 0.35f,
                                       .area = {50, 50},
                                       .leavesTrail = true,
                                       .scale = {0.35f, 0.6f},
                                       .endSize = 0.2f,
                                       .sizeEase = Ease::kLinear},
                                  }};

// SpawnText looks for SetTmpText on the root, so the component goes there and keeps a reference to
// the label deeper down.
void BuildText(Node& root, const TextStyle& style, Vec2 position) {
  root.order = kEffectTextOrder;
  root.Add<SetTmpText>().tmpComponent = Label(AddArt(root), style, position);
}

// `pool` must be the slot this template is added to, or the finished copy would be handed to
// another pool.
void ReturnAfter(Node& root, const AnimationLayer& animation, OBJECTPOOL pool) {
  root.Add<Animator>(animation);
  root.Add<AnimationEndDespawn>(pool);
}

}  // namespace

void SetTmpText::SetText(std::string_view text) { tmpComponent->Set(text); }

Node& AddArt(Node& root) {
  Node& art = root.AddChild("art");
  art.scale = Vec2(kWorldPerCanvas);
  return art;
}

void BuildScoreText(Node& root) {
  BuildText(root, kOutlinedStyle.Sized(38).Colored(Rgb(0xfff3a8)), {0, 36});
  ReturnAfter(root, kScoreAnimation, OBJECTPOOL::SCORE);
}

void BuildComboText(Node& root) {
  BuildText(root, StyleOn(Hue::kViolet, 52).Colored(kGold), {0, 0});
  // The tilt lasts through the animation, whose tracks change only scale, height and alpha.
  root.Find(kLabel)->rotation = 4;
  ReturnAfter(root, kComboAnimation, OBJECTPOOL::COMBO);
}

void BuildRewardText(Node& root) {
  BuildText(root, StyleOn(Hue::kGold, 54).Colored(kGold), {0, 0});
  root.layer = kPopupEffectLayer;
  ReturnAfter(root, kRewardAnimation, OBJECTPOOL::SCORE2);
}

void BuildBonusText(Node& root) { BuildText(root, StyleOn(Hue::kGreen, 36), {0, 0}); }

void BuildSmoke(Node& root) { AddArt(root).Add<ParticleSystem>(kSmoke); }

// The template keeps `sprite` as a bare pointer, so the text must live as long as the pool does,
// as a string literal will.
Template FlyingIcon(const char* sprite, float side) {
  return [sprite, side](Node& root) {
    root.order = kFlightOrder;
    Node& art = AddArt(root);
    art.Add<ParticleSystem>(kFlightTrail);
    Picture(art, sprite, {0, 0}, Vec2(side));
  };
}

}  // namespace wc
