#pragma once

#include <string>
#include <vector>

namespace wc {

struct StageData;

// One thing that a stage asks the player to make, reach or clear.
struct StageGoal {
  std::string icon;
  int count = 0;
  int blockNum = 0;  // 0 for fruit, floors and bushes
  bool isFlag = false;
};

// In the order of the stage's file. A score goal has none.
std::vector<StageGoal> GoalsOf(const StageData& stage);

}  // namespace wc
