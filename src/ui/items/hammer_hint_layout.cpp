/*
 * Lays out the hint for an armed hammer: a pulsing highlight and a bar with a swinging hammer, a
 * phrase and a cancel button. The two looping motions are plain data given to animators, and the
 * button calls back into Button_Manager.
 */
#include "ui/button_manager.h"
#include "ui/items/hammer_hint.h"
#include "ui/kit/buttons.h"
#include "ui/kit/motions.h"
#include "ui/kit/palette.h"
#include "ui/kit/pieces.h"
#include "ui/scripts/small_scripts.h"

namespace wc {
namespace {

const AnimationLayer kGlow{.states = {{.name = "loop",
                                       .length = 1.2f,
                                       .tracks = {{"", Property::kAlpha, {{0, 1}, {0.6f, 0.6f}, {1.2f, 1}}}},
                                       .loop = true}}};

// Draws back to 26 over 0.45 seconds, strikes through to -26 in 0.13, then settles at the starting
// angle so that the loop has no jump.
const AnimationLayer kSwing{
    .states = {{.name = "loop",
                .length = 1,
                .tracks = {{"",
                            Property::kRotation,
                            {{0, 0}, {0.45f, 26}, {0.58f, -26, Ease::kInCubic}, {1, 0, Ease::kOutBack}}}},
                .loop = true}}};

}  // namespace

void BuildHammerHint(Node& root) {
  Picture(root, "kit/highlight", {0, -22}, {548, 735}).node().Add<Animator>(kGlow);

  Node& bar = Picture(root, "kit/toast", {0, 0}, {580, 92}).node();
  bar.Add<PositionToObject>().TAG = "score_strip";
  bar.Add<Animator>(kPopIn);
  // The animator goes on the parent, so the off-centre picture swings around that node's origin
  // instead of spinning about its own middle.
  Picture(bar.AddChild("swing", {-256, -26}), "rewards/hammer", {26, 38}, {104, 104})
      .node()
      .parent()
      ->Add<Animator>(kSwing);
  Label(bar, "HAMMER_HINT", kBodyStyle.Colored(kWhite), {14, 2}, {364, 72});
  IconButton(
      bar, "cancel", "icons/close", {244, 2}, [] { Buttons().cancel_item_hammer(); }, Hue::kRed, 68);
}

}  // namespace wc
