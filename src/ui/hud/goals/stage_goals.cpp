/*
 * Turns a stage's data into the goals that the displays show. GoalsOf chooses by map type between
 * the listed conditions, the flagged tiles grouped by value, and a single count of fruit, floors
 * or bushes. Other types give an empty list.
 */
#include "ui/hud/goals/stage_goals.h"

#include <fmt/core.h>

#include <algorithm>

#include "board/rules/stage/stage_data.h"

namespace wc {
namespace {

std::string AnimalIcon(int value) { return fmt::format("animals/{}/icon", value); }

std::vector<StageGoal> BlockGoals(const StageData& stage) {
  std::vector<StageGoal> goals;
  for (const ConditionClearData& condition : stage.conditionClears) {
    if (condition.count > 0) goals.push_back({AnimalIcon(condition.blockID), condition.count, condition.blockID});
  }
  return goals;
}

std::vector<StageGoal> FlagGoals(const StageData& stage) {
  std::vector<StageGoal> goals;
  for (const TileData& tile : stage.tiles) {
    if (tile.targetBlock <= 0) continue;
    // Targets 16, 8 and 16 make two goals in the order they first appear: 16 with a count of 2,
    // then 8 with a count of 1.
    const auto known = std::ranges::find(goals, tile.targetBlock, &StageGoal::blockNum);
    if (known == goals.end()) {
      goals.push_back({AnimalIcon(tile.targetBlock), 1, tile.targetBlock, true});
    } else {
      ++known->count;
    }
  }
  return goals;
}

std::vector<StageGoal> CountedGoal(const char* icon, const auto& cells, auto counts) {
  // Gives one goal even if nothing matches; its count is then 0, which an entry shows as a tick.
  return {{icon, static_cast<int>(std::ranges::count_if(cells, counts))}};
}

bool HoldsFruit(const CellData& cell) {
  // The attribute alone isn't enough: a cell whose block type is None doesn't count.
  return cell.blockType != BlockType::None && cell.attrType1 == CellType1::Fruit;
}

}  // namespace

std::vector<StageGoal> GoalsOf(const StageData& stage) {
  switch (stage.mapType) {
    case MapMissionType::Basic:
      return BlockGoals(stage);
    case MapMissionType::Flag:
      return FlagGoals(stage);
    case MapMissionType::Fruit:
      return CountedGoal("icons/fruit", stage.stages, HoldsFruit);
    case MapMissionType::Tile:
      // Tiles are counted, not the value of `floor`: a tile with 2 adds one, as does a tile with
      // 1.
      return CountedGoal("icons/floor", stage.tiles, [](const TileData& tile) { return tile.floor > 0; });
    case MapMissionType::Bush:
      return CountedGoal("icons/bush", stage.stages, [](const CellData& cell) { return IsBush(cell.blockType); });
    default:
      return {};
  }
}

}  // namespace wc
