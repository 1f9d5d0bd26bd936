#pragma once

#include "rewards/random_box/random_box_item.h"

namespace wc {

class PopupClose;
class RandomBoxPopup;

// Presents the prize of one chest. The box goes on when it closes.
class RandomBoxGetPopup : public Component {
 public:
  Ref<Text> itemName, itemDesc, itemMusicDesc;
  Ref<Node> itemType1;  // see `PrizeIcons`
  Ref<PopupClose> popupClose;

  void OpenGetPopup(const Chests& chests, int idx, RandomBoxPopup& boxPopup);
  // Ignored while the popup is opening or closing.
  void Close();

 private:
  void ShowPieceCount(const Chests& chests, const RandomBoxTable& prize);

  Ref<RandomBoxPopup> randomboxPopup;
};

void BuildRandomBoxGetPopup(Node& root);

}  // namespace wc
