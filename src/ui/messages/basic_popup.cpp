#include "ui/messages/basic_popup.h"

#include "engine/draw/text.h"
#include "engine/widgets/button.h"
#include "ui/button_manager.h"
#include "ui/main_scene/main_scene_script.h"
#include "ui/popups/popup_close.h"
#include "ui/popups/popup_helper.h"

namespace wc {

void BasicPopup::Awake() {
  if (btnAccept) btnAccept->Get<Button>()->onClick = [this] { Press(OnAccept); };
  if (btnYes) btnYes->Get<Button>()->onClick = [this] { Press(OnYes); };
  if (btnNo) btnNo->Get<Button>()->onClick = [this] { Press(OnNo); };
  node().Get<PopupHelper>()->closeEvent = [this] { PressBackButton(); };
  popupCloser->onCloseComplete = [this] {
    if (OnCloseComplete) OnCloseComplete();
  };
}

void BasicPopup::Open(std::string_view msg, BasicPopupType popupType) {
  currentPopupType_ = popupType;
  if (msgbox) msgbox->Set(msg);
  if (btnAccept) btnAccept->SetActive(popupType == BasicPopupType::OK);
  if (btnYes) btnYes->SetActive(popupType == BasicPopupType::YES_NO);
  if (btnNo) btnNo->SetActive(popupType == BasicPopupType::YES_NO);
}

void BasicPopup::Close() {
  if (!popupCloser->IsAnimatorEnd()) return;
  OnAccept = OnYes = OnNo = nullptr;
  popupCloser->Close();
}

void BasicPopup::PressBackButton() { Press(currentPopupType_ == BasicPopupType::YES_NO ? OnNo : OnAccept); }

// An action that ran while the popup was still opening could not close it, and could then be run a second time.
void BasicPopup::Press(std::function<void()> action) {
  if (!popupCloser->IsAnimatorEnd()) return;
  action ? action() : Close();
}

// No toast lies across a message's text: those on screen make way for it.
BasicPopup& OpenMessage(std::string_view message, BasicPopupType type) {
  if (MainSceneScript::Instance) MainScene().DismissToasts();
  auto& popup = Buttons().PopupInstantiate<BasicPopup>(PopupType::BASIC);
  popup.Open(message, type);
  return popup;
}

}  // namespace wc
