/*
 * Sells bundles of one item for gold. `SetItem` picks the item, reads its price from the game
 * settings and refreshes what is shown; the buy button then runs `OnBuy`, which either refuses for
 * lack of gold or adds the bundle, charges for it and updates the counts. The item and its price
 * are kept in the component between the two calls.
 */
#include "rewards/item_store/item_store_popup.h"

#include "engine/draw/text.h"
#include "engine/motion/animator.h"
#include "engine/widgets/button.h"
#include "state/hub/data_manager.h"
#include "ui/button_manager.h"
#include "ui/hud/top_info.h"
#include "ui/items/item_look.h"
#include "ui/main_scene/main_scene_script.h"

namespace wc {
namespace {

// Indexed by the value of `ItemType`, as is `kNames` below, so the order must follow the enum and
// a new type needs an entry in both.
constexpr const char* kPriceKeys[kItemTypeCount]{"ITEM_SHUFFLE", "ITEM_C_DEL_2", "ITEM_C_DEL_4", "ITEM_MOVE",
                                                 "ITEM_REMOVE"};

// `DEL_2` is reported as "ITEM_C_DEL_2" in classic mode and as "ITEM_DEL_2" in the others.
std::string ReportedName(ItemType type) {
  constexpr const char* kNames[kItemTypeCount]{"SHUFFLE", "DEL_2", "DEL_4", "MOVE", "REMOVE"};
  return std::string(MainSceneScript::mode == GameMode::Classic ? "ITEM_C_" : "ITEM_") + kNames[static_cast<int>(type)];
}

}  // namespace

void Data_Manager::ShowItemStorePopup(ItemType type) {
  // The menu state acts as a lock: the store does not open on top of another menu.
  if (state != MENU_STATE::NONE) return;
  state = MENU_STATE::ITEMSTORE;
  Buttons().PopupInstantiate<ItemStorePopup>(PopupType::STORE_ITEM).SetItem(type);
}

void ItemStorePopup::Awake() {
  buyButton->onClick = [this] {
    OnBuy();
    // `OnBuy` leaves the gold label alone, so it is brought up to date here.
    UpdateGoldCount();
  };
}

void ItemStorePopup::OnEnable() { Data_Manager::GA_LOG_SCREEN("ItemStorePopup"); }

void ItemStorePopup::SetItem(ItemType type) {
  currentType = type;
  for (int index = 0; index < kItemTypeCount; ++index) {
    if (items[index]) items[index]->SetActive(index == static_cast<int>(type));
  }
  currentPrice = Hub().gameSettingDict[kPriceKeys[static_cast<int>(type)]];
  buyPrice->SetNumber(currentPrice);
  ShowOwnedCounts();
  UpdateGoldCount();
}

void ItemStorePopup::OnBuy() {
  if (!currentType) return;
  if (Profile().Coin() < currentPrice) {
    Hub().Play_SFX(SFX::BUTTON_SOUND);
    return MainScene().OpenNoti(Phrase("NEED_GOLD"));
  }
  Data_Manager::GA_Event_GoldCashSpend(ReportedName(*currentType));
  Hub().Play_SFX(SFX::COIN_SOUND);
  // Added before the payment, because `UseCoin` does the writing; the other way round, the write
  // would miss the new items.
  Profile().AddItem(*currentType, kBundleSize);
  Hub().UseCoin(currentPrice);  // stores the items and the gold in one write
  CurrentTopInfo().ItemCountUpdate(*currentType);
  ShowOwnedCounts();
  // Unlike `ShowOwnedCounts`, this needs a badge for the item on sale, with an animator on a node
  // above it.
  ownedCounts[static_cast<int>(*currentType)]->node().GetInParents<Animator>()->SetTrigger("action");
  Hub().Play_SFX(SFX::BUY_SOUND);
}

void ItemStorePopup::UpdateGoldCount() { goldCount->SetNumber(Profile().Coin()); }

void ItemStorePopup::ShowOwnedCounts() {
  for (const ItemType type : kAllItems) {
    const Ref<Text>& badge = ownedCounts[static_cast<int>(type)];
    if (badge) ShowItemCount(*badge, Profile().GetItemCount(type), false);
  }
}

}  // namespace wc
