/*
 * Shows one goal: SetItem fills the entry without motion, UpdateCount also punches the icon, and
 * both leave the choice between number and tick to ShowCount.
 */
#include "ui/hud/goals/mission_item.h"

#include "engine/draw/image.h"
#include "engine/draw/text.h"

namespace wc {

void MissionItem::SetItem(const Sprite& icon, int count, bool isFlag) {
  missionIcon->sprite = icon;
  missionFlag->node().SetActive(isFlag);
  ShowCount(count);
}

void MissionItem::UpdateCount(int count) {
  if (count == lastCount) return;
  ShowCount(count);
  punch.Cancel();
  // A punch cut short leaves the icon at an in-between scale, so it returns to rest first.
  missionIcon->node().scale = scale1;
  punch = TweenScale(missionIcon->node(), scale2, 0.5f).With(Ease::kPunch);
}

void MissionItem::ShowCount(int count) {
  lastCount = count;
  checkBox->node().SetActive(count <= 0);
  targetCount->node().SetActive(count > 0);
  if (count > 0) targetCount->Set(fmt::format("X {}", count));
}

}  // namespace wc
