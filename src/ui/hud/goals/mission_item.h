#pragma once

#include <span>
#include <vector>

#include "engine/motion/tween.h"
#include "engine/scene/node.h"
#include "ui/hud/goals/stage_goals.h"

namespace wc {

class Image;
class Sprite;
class Text;

// One goal: its icon, and what is left of it or a tick.
class MissionItem : public Component {
 public:
  static constexpr Vec2 scale1{0.75f, 0.75f};  // the icon at rest
  static constexpr Vec2 scale2{1.5f, 1.5f};    // what a punch aims at

  Ref<Image> missionFlag, missionIcon, checkBox;
  Ref<Text> targetCount;
  int blockNum = 0;
  int lastCount = 0;

  void SetItem(const Sprite& icon, int count, bool isFlag);
  // Punches the icon when the count is a new one.
  void UpdateCount(int count);

 private:
  void ShowCount(int count);

  Tween punch;
};

// Fills the rectangle of `row` with an entry for each goal, named "goal_1", "goal_2" and so on.
std::vector<Ref<MissionItem>> AddGoalEntries(Node& row, std::span<const StageGoal> goals);

// What stands in place of the entries when the goal is a score. The text's parent is the whole piece.
Text& ScoreGoal(Node& parent, Vec2 position, float width);

}  // namespace wc
