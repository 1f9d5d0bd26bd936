/*
 * Marks the exit question in the menu state and minimises the window on request.
 */
#include "ui/settings/exit_popup.h"

#include "engine/device.h"
#include "platform/window.h"
#include "state/hub/data_manager.h"

namespace wc {

void ExitPopup::OnEnable() { Hub().state = MENU_STATE::EXIT; }

void ExitPopup::ExitButton() { Device::Get().window.Minimise(); }

}  // namespace wc
