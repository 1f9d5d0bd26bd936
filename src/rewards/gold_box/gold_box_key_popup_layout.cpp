/*
 * Builds the node tree of the gold box popup and connects it to the `GoldBoxKeyPopup` on the root.
 * A key bobs beside a shaking box until the animator gets "unlock"; then the key slides in, the
 * open box replaces the closed one, and the "opened" event starts a fountain of coins. The
 * animation tracks find their targets by node name below the box, so a renamed picture needs its
 * tracks renamed too.
 */
#include "engine/draw/particles.h"
#include "rewards/gold_box/gold_box_key_popup.h"
#include "ui/kit/kit.h"
#include "ui/main_scene/coin_update.h"
#include "ui/popups/popup_frame.h"

namespace wc {
namespace {

// Seconds into "unlock" at which the key is gone, the pictures swap and "opened" is raised; the
// shared constant keeps the three in step.
constexpr float kLidFlies = 0.22f;

// The moving tracks of "locked" end on the value they begin with, the key at -6 both at 0 and at
// 1.6, so the loop has no jump.
const AnimationLayer kUnlocking{
    .states = {
        {.name = "locked",
         .length = 1.6f,
         .tracks = {{"gold-box-open", Property::kAlpha, {{0, 0}}},
                    {"gold-box", Property::kRotation, {{1, 0}, {1.1f, 4}, {1.22f, -4}, {1.34f, 2}, {1.46f, 0}}},
                    {"key", Property::kY, {{0, -6}, {0.8f, 6}, {1.6f, -6}}}},
         .loop = true},
        {.name = "unlock",
         .length = 0.7f,
         .tracks = {{"key", Property::kX, {{0, 0}, {0.16f, -140, Ease::kInQuad}}},
                    {"key", Property::kScale, {{0.08f, 1}, {kLidFlies, 0, Ease::kInQuad}}},
                    {"gold-box", Property::kScaleY, {{0.08f, 1}, {kLidFlies, 0.84f}}},
                    {"gold-box", Property::kAlpha, {{0, 1}, {kLidFlies, 0, Ease::kStep}}},
                    {"gold-box-open", Property::kAlpha, {{0, 0}, {kLidFlies, 1, Ease::kStep}}},
                    {"gold-box-open", Property::kScale, {{kLidFlies, 1.18f}, {0.7f, 1, Ease::kOutBack}}}},
         .events = {{kLidFlies, "opened"}}},
    }};

// The angles spread 28 degrees to either side of 90. Even at the top speed, 720 against a gravity
// of 1500, a coin climbs for only 0.48 s, so it is already falling when it fades at the end of its
// 0.7 s or more.
const ParticleEffect kCoinFountain{.emitters = {{.sprites = {"effects/coin", "effects/coin", "effects/star-gold"},
                                                 .burst = 10,
                                                 .rate = 22,
                                                 .life = {0.7f, 0.95f},
                                                 .area = {120, 10},
                                                 .direction = {62, 118},
                                                 .speed = {480, 720},
                                                 .gravity = 1500,
                                                 .scale = {0.8f, 1.2f},
                                                 .fadeOut = 0.2f,
                                                 .spin = {-300, 300}}}};

Animator& AddBox(Node& panel) {
  Node& box = panel.AddChild("box", {0, 84});
  Rays(box, {0, 0}, 420);
  Picture(box, "rewards/gold-box", {0, -10}, {270, 225});
  Picture(box, "rewards/gold-box-open", {0, -10}, {270, 225});
  Picture(box, "rewards/key", {166, -40}, Vec2(120));
  Node& fountain = box.AddChild("fountain", {0, 20});
  fountain.Add<ParticleSystem>(kCoinFountain);
  // Held back until "opened", or coins would pour out of a locked box.
  fountain.SetActive(false);

  auto& animator = box.Add<Animator>(kUnlocking);
  // The captured node is a child of the one that carries the animator, so the reference lasts as
  // long as the box does.
  animator.On("opened", [&fountain] { fountain.SetActive(true); });
  return animator;
}

}  // namespace

void BuildGoldBoxPopup(Node& root) {
  auto& popup = root.Add<GoldBoxKeyPopup>();
  Node& panel = PopupFrame(root, {.title = "GOLDBOX_TITLE", .height = 660, .host = 512});
  // The frame's panel hangs on a body, which takes what belongs outside the panel, such as the
  // gold counter.
  Node& body = *panel.parent();
  popup.popupClose = root.Get<PopupClose>();
  popup.coinPos = PopupGoldCounter(body).coinText->node();
  popup.boxAnimator = AddBox(panel);

  Node& prize = Picture(panel, "kit/well", {0, -104}, {280, 88}).node();
  prize.name = "prize";
  popup.coinText = Label(prize, kAmountStyle.Sized(54), {0, 1}, {250, 80});
  Label(panel, "GOLDBOX_DESC", kBodyStyle.Sized(27), {0, -206}, {480, 100});
  popup.btnGet = TextButton(panel, "get", "COMMON_GET", {{0, -320}, {320, 108}}, [&popup] { popup.GetCoin(); });
}

}  // namespace wc
