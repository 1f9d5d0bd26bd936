/*
 * Takes one chest from the draw to the grant: `Create` resets it, `Reward` draws and opens,
 * `RewardComplete` fills the profile. Gold is only noted in `lastRewardGold`.
 */
#include "rewards/random_box/random_box_item.h"

#include "engine/device.h"
#include "engine/draw/text.h"
#include "engine/motion/animator.h"
#include "rewards/random_box/prize_icons.h"
#include "state/hub/data_manager.h"

namespace wc {
namespace {

int WeightOf(const RandomBoxTable& row, RandomBoxType chest) {
  const auto piece = row.MusicPieceKey();
  // A complete music set weighs 0, which keeps it out of the draw. Only pieces in the profile
  // count, not those drawn but uncollected.
  if (piece && MusicPieceCount(*piece) >= Hub().gameSettingDict[*piece]) return 0;
  return std::array{row.ratio_normal, row.ratio_second, row.ratio_third}[static_cast<int>(chest)];
}

// The game data is refused unless every chest has something to draw.
const RandomBoxTable& DrawPrize(RandomBoxType chest) {
  std::vector<int> weights;
  // One weight per row in table order, zeros included, so that the drawn index is also the row's
  // index.
  for (const RandomBoxTable& row : GameData().randomBoxData) weights.push_back(WeightOf(row, chest));
  return GameData().randomBoxData.at(Device::Get().random.Weighted(weights));
}

}  // namespace

int MusicPieceCount(std::string_view key) { return std::max(0, Profile().GetExtraItem(key)); }

void RandomBoxItem::Create() {
  randomAnim->SetTrigger("start");
  reward.reset();
  lastRewardGold = 0;
}

void RandomBoxItem::Reward() {
  reward = DrawPrize(boxType).ToClone();
  lastRewardGold = reward->Gold().value_or(0);
  ShowPrizeIcon(*itemType1, reward->icon_name);
  goldCount->Set(reward->value);
  goldCount->node().SetActive(reward->Gold().has_value());
  randomAnim->SetTrigger("open");
}

bool RandomBoxItem::IsChestOpenEnd() const { return randomAnim->IsIn("End"); }

void RandomBoxItem::RewardComplete() {
  // An unopened chest has no reward, and the reset below makes a second call grant nothing.
  if (!reward) return;
  if (const auto item = reward->Item()) Profile().AddItem(*item, 1);
  if (const auto piece = reward->MusicPieceKey()) Profile().SetExtraItem(*piece, MusicPieceCount(*piece) + 1);
  reward.reset();
}

}  // namespace wc
