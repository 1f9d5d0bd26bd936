/*
 * Builds the prize popup and connects its texts and icons to `RandomBoxGetPopup`. The frame has no
 * close button, so the OK button and the back action both go through `Close`.
 */
#include "rewards/random_box/prize_icons.h"
#include "rewards/random_box/random_box_get_popup.h"
#include "ui/kit/kit.h"
#include "ui/popups/popup_close.h"
#include "ui/popups/popup_frame.h"

namespace wc {

void BuildRandomBoxGetPopup(Node& root) {
  // Shared by the glow, the rays and the icons, which keeps them centred on one another.
  constexpr Vec2 kPrizePlace{0, 92};
  auto& popup = root.Add<RandomBoxGetPopup>();
  Node& panel = PopupFrame(root, {.title = "BOX_PRIZE", .height = 580, .width = 520, .hasCloseButton = false});
  OnPopupBack(root, [&popup] { popup.Close(); });
  popup.popupClose = root.Get<PopupClose>();

  Picture(panel, "kit/glow", kPrizePlace, Vec2(340)).color = kGold.WithAlpha(0.7f);
  Rays(panel, kPrizePlace, 330, kGold.WithAlpha(0.8f));
  popup.itemType1 = PrizeIcons(panel, kPrizePlace, 1.3f);
  popup.itemType1->Add<Animator>(kPulse);
  // `OpenGetPopup` switches the parent of this text's node, so that parent has to be what should
  // vanish for other prizes.
  popup.itemMusicDesc = Pill(panel, Hue::kViolet, {-130, 0}, {120, 44});
  popup.itemMusicDesc->node().name = "pieces";
  popup.itemName = Label(panel, kAmountStyle.Sized(48), {0, -70}, {430, 70});
  popup.itemName->node().name = "name";
  popup.itemDesc = Label(panel, kBodyStyle.Sized(27).Colored(kCaptionBrown), {0, -162}, {430, 108});
  TextButton(panel, "ok", "COMMON_OK", {.position = {0, -280}}, [&popup] { popup.Close(); });
}

}  // namespace wc
