/*
 * Lays out the message popup with its text, one accept button and a yes and no pair, all at the
 * same height because `BasicPopup::Open` shows either the one or the pair.
 */
#include "ui/kit/kit.h"
#include "ui/messages/basic_popup.h"
#include "ui/popups/popup_frame.h"

namespace wc {

void BuildBasicPopup(Node& root) {
  auto& popup = root.Add<BasicPopup>();
  Node& panel = PopupFrame(root, {.height = 400, .hasCloseButton = false, .host = 64});
  popup.popupCloser = root.Get<PopupClose>();
  popup.msgbox = Label(panel, kBodyStyle.Sized(34), {0, 24}, {470, 250});
  popup.btnAccept = TextButton(panel, "ok", "COMMON_OK", {.position = {0, -190}}).node();
  // The pair's centres are 260 apart and each button is 230 wide, which leaves a gap of 30.
  popup.btnNo =
      TextButton(panel, "no", "COMMON_NO", {.position = {-130, -190}, .size = {230, 104}, .hue = Hue::kBlue}).node();
  popup.btnYes = TextButton(panel, "yes", "COMMON_YES", {.position = {130, -190}, .size = {230, 104}}).node();
}

}  // namespace wc
