#pragma once

#include <array>
#include <optional>

#include "engine/scene/node.h"
#include "state/records/tables/game_data.h"

namespace wc {

class Animator;
class Text;

enum class RandomBoxType { Normal, Second, Third };

// One of a box's three chests.
class RandomBoxItem : public Component {
 public:
  RandomBoxType boxType = RandomBoxType::Normal;
  Ref<Animator> randomAnim;
  Ref<Node> itemType1;  // see `PrizeIcons`
  Ref<Text> goldCount;
  std::optional<RandomBoxTable> reward;  // from the draw to the grant
  int lastRewardGold = 0;

  void Create();
  // Draws the prize, and opens.
  void Reward();
  bool IsChestOpenEnd() const;
  // Puts an item or a music piece into the profile in memory, and forgets the prize. The caller pays `lastRewardGold`
  // and saves, so that a whole box reaches the file at once.
  void RewardComplete();
};

using Chests = std::array<Ref<RandomBoxItem>, 3>;

// How many pieces of that music set the profile holds.
int MusicPieceCount(std::string_view key);

// The chest stands on `position`; its prize rises to about 300 above that.
RandomBoxItem& AddChest(Node& parent, RandomBoxType type, Vec2 position);

}  // namespace wc
