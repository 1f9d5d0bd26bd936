/*
 * Builds the notice and its timeline, and hands the parts to the component that fills them in. The
 * state names tie the two together: `Open` triggers "open", and `Update` waits for "End".
 */
#include "ui/board_size/classic_mode_clear_popup.h"
#include "ui/kit/kit.h"

namespace wc {
namespace {

constexpr float kOutOfSight = 420;

const AnimationLayer kDropIn{
    .states = {
        {.name = "hidden", .tracks = {{"card", Property::kY, {{0, kOutOfSight}}}}},
        {.name = "open",
         .length = 4,
         .tracks = {{"card",
                     Property::kY,
                     {{0, kOutOfSight}, {0.45f, 0, Ease::kOutBack}, {3.6f, 0}, {4, kOutOfSight, Ease::kInBack}}}},
         .next = "End"},
        {.name = "End"},
    }};

}  // namespace

// At the top of the screen, so that the game goes on beneath it.
void BuildBoardSizeNotice(Node& root) {
  auto& notice = root.FillParent().Add<ClassicModeClearPopup>();
  Node& card = Picture(root, "kit/card", {0, -200}, {660, 190}).node().AnchorTo({0.5f, 1});
  Rays(card, {-226, 10}, 300);
  notice.animalSpot = card.AddChild("animal", {-226, 14});
  notice.completeNumber = Pill(card, Hue::kViolet, {84, 86}, {190, 60});
  notice.completeNumberDesc = Label(card, kBodyStyle.Sized(32), {84, -8}, {430, 130});
  notice.animator = root.Add<Animator>(kDropIn);
}

}  // namespace wc
