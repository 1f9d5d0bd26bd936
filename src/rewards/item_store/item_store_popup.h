#pragma once

#include <array>
#include <optional>

#include "board/rules/board_types.h"
#include "engine/scene/node.h"
#include "ui/popups/popup_frame.h"

namespace wc {

class Button;
class Text;

// Sells one kind of item, a bundle at a time, for gold: as a popup of its own, and as the goal card's shelf.
class ItemStorePopup : public Component {
 public:
  static constexpr int kBundleSize = 4;

  // By item type: what is shown while that item is on sale, and the badge with the number owned. A store that never
  // sells an item has neither.
  std::array<Ref<Node>, kItemTypeCount> items;
  std::array<Ref<Text>, kItemTypeCount> ownedCounts;
  Ref<Button> buyButton;
  Ref<Text> buyPrice, goldCount;

  std::optional<ItemType> currentType;
  int currentPrice = -1;

  void SetItem(ItemType type);
  // Does nothing before `SetItem`.
  void OnBuy();
  void UpdateGoldCount();

  void Awake() override;
  void OnEnable() override;

 private:
  void ShowOwnedCounts();
};

void BuildItemStore(Node& root);
// A store of the three stage items on the panel of a `PopupFrame`, 500 wide, that reaches from 120 above `position` to
// 250 below it; the gold counter goes on the popup's body.
ItemStorePopup& AddItemShelf(Node& panel, Vec2 position);

}  // namespace wc
