#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/node.h"

namespace wc {

class PopupClose;
class Text;

enum class BasicPopupType { OK, YES_NO };

// A message with an accept button, or with yes and no. A button runs its action, which closes the popup if it wants
// to; without an action it closes the popup.
class BasicPopup : public Component {
 public:
  Ref<PopupClose> popupCloser;
  // A template may lack any of these four.
  Ref<Text> msgbox;
  Ref<Node> btnAccept, btnYes, btnNo;

  std::function<void()> OnAccept, OnYes, OnNo;
  std::function<void()> OnCloseComplete;

  void Open(std::string_view msg, BasicPopupType popupType);
  // Ignored while the popup is opening or closing.
  void Close();
  void PressBackButton();

  void Awake() override;

 private:
  void Press(std::function<void()> action);

  BasicPopupType currentPopupType_ = BasicPopupType::OK;
};

void BuildBasicPopup(Node& root);

// Opens the message popup over whatever is shown.
BasicPopup& OpenMessage(std::string_view message, BasicPopupType type = BasicPopupType::OK);

}  // namespace wc
