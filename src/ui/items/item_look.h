#pragma once

#include "board/rules/board_types.h"
#include "engine/scene/node.h"

namespace wc {

class Text;

inline constexpr ItemType kAllItems[]{ItemType::SHUFFLE, ItemType::DEL_2, ItemType::DEL_4, ItemType::ADD_MOVE,
                                      ItemType::HAMMER};
inline constexpr ItemType kClassicItems[]{ItemType::SHUFFLE, ItemType::DEL_2, ItemType::DEL_4};
inline constexpr ItemType kStageItems[]{ItemType::SHUFFLE, ItemType::ADD_MOVE, ItemType::HAMMER};

// How an item is presented.
struct ItemLook {
  const char* name;  // of its controls
  int slot;          // its place in a row of three
  const char* icon;
  const char* picture;  // the large form of the icon
  const char* titleKey;
  const char* descriptionKey;
};

const ItemLook& LookOf(ItemType type);

// The badge on an item's corner that tells how many the player owns. The text is named "count".
Text& CountBadge(Node& parent, Vec2 position);
// With `invitesToBuy`, none left reads "+".
void ShowItemCount(Text& badge, int count, bool invitesToBuy);

}  // namespace wc
