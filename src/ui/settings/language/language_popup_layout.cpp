/*
 * Fills the language popup with a two-column grid, one button for each entry of `kLanguages`, and
 * hands every button's node to the popup.
 */
#include "ui/kit/kit.h"
#include "ui/popups/popup_frame.h"
#include "ui/settings/language/language_popup.h"

namespace wc {

void BuildLanguagePopup(Node& root) {
  constexpr Vec2 kButtonSize{264, 84};
  auto& popup = root.Add<LanguagePopup>();
  Node& panel = PopupFrame(root, {.title = "SETTING_LANGUAGE", .height = 810, .width = 640});
  OnPopupBack(root, [&popup] { popup.Close(); });
  for (int index = 0; const Language& language : kLanguages) {
    // Integer division picks the row before the pitch applies: index 3 lands at x 140, y 284 - 1 *
    // 98 = 186.
    const Vec2 place{index % 2 ? 140 : -140, 284 - index / 2 * 98};
    ++index;
    const Button& button = BlankButton(panel, std::string(language.name), {place, kButtonSize, Hue::kCream},
                                       [&popup, &language] { popup.SetLanguage(language.name); });
    Text& name = Label(FaceOf(button), StyleOn(Hue::kCream, 30), {0, 0}, {224, 56});
    name.FixLanguage(language);
    name.Set(language.ownName);

    Node& highlight = Picture(button.node(), "kit/highlight", {0, 0}, kButtonSize).node();
    Picture(highlight, "icons/tick", {118, 30}, {50, 50});
    // Pushed in loop order, so a position in this list is also the position in `kLanguages`.
    popup.langButtons.push_back(button.node());
  }
}

}  // namespace wc
