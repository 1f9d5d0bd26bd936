/*
 * Lays out the exit question with its singers and two buttons. Staying, the close button and the
 * back key all end in `ExitPopup::Close`; leaving only minimises the window.
 */
#include "ui/kit/kit.h"
#include "ui/popups/popup_frame.h"
#include "ui/settings/exit/exit_popup.h"

namespace wc {

void BuildExitPopup(Node& root) {
  auto& popup = root.Add<ExitPopup>();
  Node& panel = PopupFrame(root, {.title = "EXIT_TITLE", .height = 520});
  popup.animator = root.Get<Animator>();
  // Must follow `PopupFrame`, which adds the helper and sets the handler replaced here.
  OnPopupBack(root, [&popup] { popup.Close(); });
  Singer(panel, 4, {.position = {-140, 92}, .scale = 0.85f});
  Singer(panel, 8, {.position = {140, 92}, .scale = 0.85f});
  Singer(panel, 2, {.position = {0, 92}});
  Label(panel, "EXIT_QUESTION", kBodyStyle.Sized(32), {0, -100}, {480, 130});
  // The panel's bottom edge is at -260, so the buttons, reaching from -198 to -302, straddle it.
  TextButton(panel, "exit", "EXIT_LEAVE", {{-130, -250}, {230, 104}, Hue::kBlue}, [&popup] { popup.ExitButton(); });
  TextButton(panel, "stay", "EXIT_STAY", {{130, -250}, {230, 104}}, [&popup] { popup.Close(); });
}

}  // namespace wc
