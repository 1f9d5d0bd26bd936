/*
 * Handles the settings menu's buttons that open a popup, a message or a web page.
 */
#include "engine/assets/phrases.h"
#include "engine/device.h"
#include "platform/online/online_services.h"
#include "platform/shell.h"
#include "state/hub/data_manager.h"
#include "ui/button_manager.h"
#include "ui/messages/basic_popup.h"

namespace wc {
namespace {

void Click() { Hub().Play_SFX(SFX::BUTTON_SOUND); }

void OpenPage(const std::string& address) { Device::Get().shell.OpenAddress(address); }

}  // namespace

void Button_Manager::Button_Language() {
  // `LanguagePopup::OnEnable` moves the state on to `LANGUAGE`, so a second press while that popup
  // is up does nothing.
  if (Hub().state != MENU_STATE::MENU) return;
  PopupInstantiate(PopupType::LANGUAGE);
  Click();
}

void Button_Manager::Button_Help() {
  PopupInstantiate(PopupType::HELP);
  Click();
}

void Button_Manager::Button_Customer() {
  Click();
  OpenMessage(Phrase("CS_01"));
}

// This address comes from the phrases, unlike the three below, which come from the online
// settings.
void Button_Manager::Button_MoreGame() { OpenPage(Phrase("SHARE_04")); }
void Button_Manager::Button_Rating() { OpenPage(Device::Get().online.settings.ratingAddress); }
void Button_Manager::Button_PP() { OpenPage(Device::Get().online.settings.privacyAddress); }
void Button_Manager::Button_TOS() { OpenPage(Device::Get().online.settings.termsAddress); }

}  // namespace wc
