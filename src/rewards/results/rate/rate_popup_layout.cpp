/*
 * Builds the rating popup, where the back action counts as a refusal.
 */
#include "rewards/results/rate/rate_popup.h"
#include "ui/kit/kit.h"
#include "ui/popups/popup_frame.h"

namespace wc {

void BuildRatePopup(Node& root) {
  auto& popup = root.Add<RatePopup>();
  Node& panel = PopupFrame(root, {.title = "RATE_TITLE", .height = 470, .host = 8});
  OnPopupBack(root, [&popup] { popup.Close(); });
  for (int place = -2; place <= 2; ++place) {
    // The stars form an arch: the middle one stands upright at y 106, the outer ones at x -188 and
    // 188, y 82, turned by 14 and -14.
    Node& star = Picture(panel, "rewards/star", {place * 94.f, 106 - place * place * 6.f}, Vec2(88)).node();
    star.rotation = place * -7.f;
    star.Add<Animator>(kPulse);
  }
  Label(panel, "RATE_ASK", kBodyStyle.Sized(32), {0, -66}, {470, 170});
  TextButton(panel, "rate", "RATE_YES", {.position = {0, -225}, .size = {330, 104}, .icon = "icons/heart"},
             [&popup] { popup.RateButton(); });
}

}  // namespace wc
