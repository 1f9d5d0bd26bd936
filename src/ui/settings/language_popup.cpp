/*
 * Switches the language, then redraws the highlights so that they follow what `Phrases` now
 * reports.
 */
#include "ui/settings/language_popup.h"

#include "engine/assets/phrases.h"
#include "state/hub/data_manager.h"

namespace wc {

void LanguagePopup::OnEnable() {
  Hub().state = MENU_STATE::LANGUAGE;
  ShowChoice();
}

void LanguagePopup::SetLanguage(std::string_view name) {
  Hub().Play_SFX(SFX::BUTTON_SOUND);
  Phrases::Get().SetLanguage(name);
  ShowChoice();
}

void LanguagePopup::ShowChoice() {
  // `highlights` needs a node for every language, because it is indexed without a check.
  for (std::size_t index = 0; index < kLanguages.size(); ++index) {
    highlights[index]->SetActive(kLanguages[index].name == Phrases::Get().language().name);
  }
}

}  // namespace wc
