/*
 * Builds the gold counter and connects its labels and animator to a `CoinUpdate`, which fills in
 * the amounts. `kGain` finds the coin and the gain text by the names "gold" and "gain"; the first
 * comes from the sprite's name.
 */
#include "ui/main_scene/gold_counter.h"

#include "engine/motion/animator.h"
#include "ui/kit/pieces.h"
#include "ui/main_scene/coin_update.h"

namespace wc {
namespace {

// "End" keeps the gain text invisible. "action" shows it fully from 0.1 to 0.9 s and has it gone
// by 1.2 s.
const AnimationLayer kGain{
    .states = {
        {.name = "End", .tracks = {{"gain", Property::kAlpha, {{0, 0}}}}},
        {.name = "action",
         .length = 1.2f,
         .tracks = {{"gold", Property::kScale, {{0, 1}, {0.1f, 1.25f, Ease::kOutQuad}, {0.4f, 1, Ease::kOutBack}}},
                    {"gain", Property::kY, {{0, 20}, {0.4f, 0, Ease::kOutBack}}},
                    {"gain", Property::kAlpha, {{0, 0}, {0.1f, 1}, {0.9f, 1}, {1.2f, 0}}}},
         .next = "End"},
    }};

}  // namespace

CoinUpdate& GoldCounter(Node& parent, Vec2 position) {
  Node& counter = parent.Instantiate("gold_counter", [](Node& root) {
    auto& label = root.Add<CoinUpdate>();
    Picture(root, "kit/capsule", {8, 0}, {214, 58});
    Picture(root, "icons/gold", {-82, 0}, {78, 78});
    // `CoinUpdate::OnEnable` writes to `coinText`, so it must be set before the counter is
    // enabled.
    label.coinText = Label(root, kAmountStyle.Sized(32), {28, 2}, {140, 48});
    label.coinText->node().name = "amount";
    label.gainText = Label(root, kOutlinedStyle.Colored(kGold), {28, -52});
    label.gainText->node().name = "gain";
    label.gainAnimator = root.Add<Animator>(kGain);
  });
  counter.position = position;
  return *counter.Get<CoinUpdate>();
}

}  // namespace wc
