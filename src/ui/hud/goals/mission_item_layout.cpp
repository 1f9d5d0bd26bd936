/*
 * Builds the goals as wells side by side, sized to the room that their number leaves, and the
 * single well that replaces them when the goal is a score. AddGoalEntries clears the row, then has
 * BuildEntry make each entry and fill it through SetItem.
 */
#include <algorithm>

#include "ui/hud/goals/mission_item.h"
#include "ui/kit/kit.h"

namespace wc {
namespace {

constexpr float kHeight = 76;
constexpr float kGap = 4;
constexpr float kNarrowest = 118;  // more entries than fit at this width are scaled down together
constexpr float kWidest = 176;

void BuildEntry(Node& root, const StageGoal& goal, float width) {
  auto& item = root.Add<MissionItem>();
  Picture(root, "kit/well", {0, 0}, {width, kHeight});
  // Runs from 0 at the narrowest width to 1 at the widest, and the offsets and text size below
  // follow it. A width of 147 gives 0.5: the portrait sits at x -33.5 and the count has size 31.
  const float roominess = (width - kNarrowest) / (kWidest - kNarrowest);

  Node& portrait = root.AddChild("portrait", {-27 - 13 * roominess, goal.blockNum ? 5 : 0});
  portrait.scale = Vec2(1.3f);
  item.missionIcon = portrait.AddChild("icon").Add<Image>();
  item.missionIcon->node().scale = MissionItem::scale1;
  item.missionFlag = Picture(portrait, "icons/flag", {25, 18}, {32, 32});
  if (goal.blockNum) Label(portrait, kOutlinedStyle.Sized(17), {0, -22}).SetNumber(goal.blockNum);

  const Vec2 right{30 + 6 * roominess, 0};
  item.targetCount = Label(root, kAmountStyle.Sized(26 + 10 * roominess), right, {52 + 32 * roominess, 52});
  item.targetCount->node().name = "count";
  item.checkBox = Picture(root, "icons/tick", right, {52, 52});
  item.checkBox->node().Add<Animator>(kPopIn);

  item.blockNum = goal.blockNum;
  item.SetItem(goal.icon, goal.count, goal.isFlag);
}

}  // namespace

std::vector<Ref<MissionItem>> AddGoalEntries(Node& row, std::span<const StageGoal> goals) {
  row.DestroyChildren();
  std::vector<Ref<MissionItem>> entries;
  for (const StageGoal& goal : goals) {
    const float room = row.size.x / goals.size();
    // In a row of 364, two goals have 182 each: the width is capped at 176 and the pitch is 180.
    // Four have 91 each: the width stays at 118, the pitch is 91 and the scale 91 / 122, about
    // 0.75.
    const float width = std::clamp(room - kGap, kNarrowest, kWidest);
    const float pitch = std::min(room, width + kGap);
    const auto build = [&](Node& root) { BuildEntry(root, goal, width); };
    Node& entry = row.Instantiate(fmt::format("goal_{}", entries.size() + 1), build);
    // `entries` doesn't hold this entry yet, so its size is the index. Three goals stand at -1, 0
    // and 1 pitches from the middle.
    entry.position.x = (entries.size() - (goals.size() - 1) / 2.f) * pitch;
    entry.scale = Vec2(pitch / (width + kGap));
    entries.push_back(entry.Get<MissionItem>());
  }
  return entries;
}

Text& ScoreGoal(Node& parent, Vec2 position, float width) {
  Node& well = Picture(parent, "kit/well", position, {width, kHeight}).node();
  well.name = "score_goal";
  Picture(well, "icons/mission-score", {44 - width / 2, 0}, {62, 62});
  return Label(well, kAmountStyle.Sized(40), {32, 0}, {width - 104, 56});
}

}  // namespace wc
