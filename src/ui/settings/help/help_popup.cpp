/*
 * Sets the menu state when the help is shown, and holds the page at its present offset before
 * closing.
 */
#include "ui/settings/help/help_popup.h"

#include "engine/widgets/scroll_view.h"
#include "state/hub/data_manager.h"
#include "ui/popups/popup_close.h"

namespace wc {

void HelpPopup::OnEnable() { Hub().state = MENU_STATE::HELP; }

void HelpPopup::Close() {
  scrollRect->JumpTo(scrollRect->offset());
  node().Get<PopupClose>()->Close();
}

}  // namespace wc
