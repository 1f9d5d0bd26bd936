/*
 * Builds two forms of the store around one `ItemStorePopup`: a popup with the offers of all items
 * stacked in one place, and a shelf of stage items to pick from. Both fill the component's arrays
 * by item type, and `SetItem` later shows the offer on sale and hides the others. Neither builder
 * picks an item, so nothing can be bought until `SetItem` is called from outside or by a tap on
 * the shelf.
 */
#include "rewards/item_store/item_store_popup.h"
#include "state/hub/data_manager.h"
#include "ui/items/item_look.h"
#include "ui/kit/kit.h"
#include "ui/main_scene/coin_update.h"
#include "ui/popups/popup_frame.h"

namespace wc {
namespace {

constexpr float kBuyY = -200;

// An item's picture with the number owned. It bumps at a purchase.
void AddGoods(ItemStorePopup& store, Node& parent, ItemType type, Vec2 position, float side) {
  Node& goods = parent.AddChild("goods", position);
  // `OnBuy` searches upwards from the badge for this animator, so it has to sit above the badge.
  goods.Add<Animator>(kBump);
  Picture(goods, LookOf(type).picture, {0, 0}, Vec2(side));
  // The offset grows with the picture: a side of 170 puts the badge at {85, 71.4}.
  store.ownedCounts[static_cast<int>(type)] = CountBadge(goods, Vec2{0.5f, 0.42f} * side);
}

void AddDescription(Node& parent, ItemType type, float textSize, Vec2 position, Vec2 box) {
  Label(parent, kBodyStyle.Sized(textSize), position, box)
      .SetPhrase(LookOf(type).descriptionKey, Hub().gameSettingDict["ITEM_ADD_MOVE"]);
}

void AddBuyButton(ItemStorePopup& store, Node& parent, Vec2 size) {
  store.buyButton = BlankButton(parent, "buy", {{0, kBuyY}, size});
  store.buyPrice = PriceFace(*store.buyButton);
  LabelOf(*store.buyButton).SetPhrase("STORE_BUY", ItemStorePopup::kBundleSize);
}

void AddOffer(ItemStorePopup& store, Node& counter, ItemType type) {
  Node& offer = counter.AddChild(fmt::format("{}_offer", LookOf(type).name));
  store.items[static_cast<int>(type)] = offer;
  AddGoods(store, offer, type, {0, 158}, 170);
  Label(offer, LookOf(type).titleKey, kHeadingStyle.Sized(42), {0, 12}, {490, 56});
  AddDescription(offer, type, 28, {0, -72}, {480, 104});
}

void AddShelfPlace(ItemStorePopup& store, ItemType type) {
  const ItemLook& look = LookOf(type);
  // Slot 1 is the middle. Slot 0 gives x = -166 and slot 2 gives 166, which leaves 12 between
  // places 154 wide.
  const Vec2 position{(look.slot - 1) * 166.f, 42}, size{154, 140};
  Node& place = Picture(store.node(), "kit/well", position, size).node();
  place.name = fmt::format("pick_{}", look.name);
  MakePressable(place, [&store, type] {
    Hub().Play_SFX(SFX::BUTTON_SOUND);
    store.SetItem(type);
  });

  // Added after the plain well and before the goods, so that the lit well covers the plain one but
  // not the item's picture.
  Node& offer = store.node().AddChild(fmt::format("{}_offer", look.name));
  store.items[static_cast<int>(type)] = offer;
  Picture(offer, "kit/well-lit", position, size);
  Label(offer, look.titleKey, kHeadingStyle.Sized(30), {0, -56}, {490, 40});
  AddDescription(offer, type, 24, {0, -112}, {490, 66});
  // The goods hang on the store and not on the offer, so they stay in view while another item is
  // picked.
  AddGoods(store, store.node(), type, position, 106);
}

}  // namespace

void BuildItemStore(Node& root) {
  auto& store = root.Add<ItemStorePopup>();
  Node& panel = PopupFrame(root, {.title = "STORE_TITLE", .height = 650, .host = 256});
  Node& counter = panel.AddChild("counter", {0, -22});
  Rays(counter, {0, 158}, 280);
  for (const ItemType type : kAllItems) AddOffer(store, counter, type);
  AddBuyButton(store, counter, {440, 104});
  store.goldCount = PopupGoldCounter(*panel.parent()).coinText;
}

// The component sits on the shelf inside another popup's panel, not on a popup root. It is
// returned so that the caller can choose the first item.
ItemStorePopup& AddItemShelf(Node& panel, Vec2 position) {
  Node& shelf = panel.AddChild("shelf", position);
  auto& store = shelf.Add<ItemStorePopup>();
  for (const ItemType type : kStageItems) AddShelfPlace(store, type);
  AddBuyButton(store, shelf, {360, 84});
  store.goldCount = PopupGoldCounter(*panel.parent()).coinText;
  return store;
}

}  // namespace wc
