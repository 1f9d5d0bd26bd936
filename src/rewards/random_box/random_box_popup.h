#pragma once

#include "rewards/random_box/random_box_item.h"

namespace wc {

class PopupClose;

// A box of three chests. Opening them only draws and shows the prizes: nothing changes in the profile until the box is
// collected, when its stars are spent and its prizes granted in one write.
class RandomBoxPopup : public Component {
 public:
  Ref<Node> btnClose, btnGetAll, btnGetResult;
  Chests randomBoxItem;
  std::array<Ref<Node>, 3> touches;
  Ref<Text> totalStar, boxDesc;
  Ref<PopupClose> popupClose;
  bool continueNext = false;  // set by the prize popup as it closes

  void ShowFreeGift() { ShowGift(0); }
  void ShowSecondGift() { ShowGift(1); }
  void ShowThirdGift() { ShowGift(2); }
  void GetAll();
  void GetReward();
  // Collects once a chest is open; ignored while one is opening.
  void Close();

  void OnEnable() override;

 private:
  void ShowGift(int chest);
  Sequence OpenInTurn(int first, int last);
  void ShowControls(bool isIdle);

  std::array<bool, 3> typeClear{};  // which chests are open
  bool oneTimeStart = false;        // chests are opening
  bool isRewardStart = false;
};

void BuildRandomBoxPopup(Node& root);

}  // namespace wc
