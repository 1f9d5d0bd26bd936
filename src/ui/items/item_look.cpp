/*
 * Holds the presentation data of the items and draws the badge with the number owned. CountBadge
 * builds a picture with a text inside; ShowItemCount later takes that text and restyles the
 * picture through its parent.
 */
#include "ui/items/item_look.h"

#include <algorithm>

#include "ui/kit/pieces.h"

namespace wc {
namespace {

constexpr float kBadgeSide = 38;
constexpr float kDigitWidth = 14;

// Rows are found by the numeric value of ItemType, so their order must match it. Slots repeat
// because the classic and stage sets each fill slots 0, 1 and 2.
constexpr ItemLook kLooks[kItemTypeCount]{
    {"shuffle", 0, "icons/shuffle", "rewards/shuffle", "STORE_SHUFFLE", "STORE_SHUFFLE_INFO"},
    {"remove_2", 1, "icons/remove-2", "rewards/remove-2", "STORE_REMOVE_2", "STORE_REMOVE_2_INFO"},
    {"remove_4", 2, "icons/remove-4", "rewards/remove-4", "STORE_REMOVE_4", "STORE_REMOVE_4_INFO"},
    {"add_moves", 1, "icons/moves", "rewards/moves", "STORE_MOVES", "STORE_MOVES_INFO"},
    {"hammer", 2, "icons/hammer", "rewards/hammer", "STORE_HAMMER", "STORE_HAMMER_INFO"},
};

}  // namespace

const ItemLook& LookOf(ItemType type) { return kLooks[static_cast<int>(type)]; }

Text& CountBadge(Node& parent, Vec2 position) {
  Node& badge = Picture(parent, "kit/badge-red", position, Vec2(kBadgeSide)).node();
  badge.name = "badge";
  Text& count = Label(badge, StyleOn(Hue::kRed, 25), {0, 1});
  count.node().name = "count";
  return count;
}

void ShowItemCount(Text& badge, int count, bool invitesToBuy) {
  const bool isOffer = count <= 0 && invitesToBuy;
  const Hue hue = isOffer ? Hue::kGreen : count > 0 ? Hue::kRed : Hue::kGrey;
  badge.Set(isOffer ? "+" : std::to_string(count));
  badge.style = StyleOn(hue, badge.style.size);
  Node& surface = *badge.node().parent();
  surface.Get<Image>()->sprite = hue == Hue::kGrey ? "kit/pill-grey" : fmt::format("kit/badge-{}", NameOf(hue));
  // One digit needs 32 and gets the minimum of 38; two digits give 46 and three give 60.
  surface.size.x = std::max(kBadgeSide, 18 + kDigitWidth * badge.text().size());
}

}  // namespace wc
