/*
 * Switches the language as soon as a button is pressed and moves the highlight to match. Closing
 * hands the menu state back to MENU before the popup plays out.
 */
#include "ui/settings/language/language_popup.h"

#include "engine/assets/phrases.h"
#include "rewards/random_box/gauge/random_box_info.h"
#include "state/hub/data_manager.h"
#include "ui/popups/popup_close.h"

namespace wc {

void LanguagePopup::OnEnable() {
  Hub().state = MENU_STATE::LANGUAGE;
  ShowChoice();
}

void LanguagePopup::SetLanguage(std::string_view name) {
  Hub().Play_SFX(SFX::BUTTON_SOUND);
  // An empty name only makes the sound.
  if (name.empty()) return;
  Phrases::Get().SetLanguage(name);
  RandomBoxInfo::UpdateRandomInfo();
  ShowChoice();
}

bool LanguagePopup::IsPlaying() const { return !node().Get<PopupClose>()->IsAnimatorEnd(); }

void LanguagePopup::Close() {
  // While the popup is still moving, neither the state nor the popup changes.
  if (IsPlaying()) return;
  Hub().state = MENU_STATE::MENU;
  node().Get<PopupClose>()->Close();
}

void LanguagePopup::ShowChoice() {
  for (std::size_t index = 0; index < kLanguages.size(); ++index) {
    // The buttons must stand in the order of `kLanguages`, one for each, and have a child
    // "highlight".
    langButtons[index]->Find("highlight")->SetActive(kLanguages[index].name == Phrases::Get().language().name);
  }
}

}  // namespace wc
