/*
 * Builds the palette as plain data: a tool carries a kind, a layer and a number, which
 * CellEditor::Brush reads to change a cell. Tools that come in levels or doubling values are
 * generated by two helpers, and the rest are listed by hand.
 */
#include "tools/board/tool_item.h"

#include <fmt/core.h>

#include "board/rules/block_value.h"

namespace wc {
namespace {

using enum ToolItemType;
using enum ToolLayer;

constexpr int kLevels = 4;

// The kind passed in is a pattern: the level is appended to both names and becomes itemSubType, so
// "Leaves" yields "Leaves 1" to "Leaves 4".
void AddLevels(ToolGroup& group, const ToolItem& kind) {
  for (int level = 1; level <= kLevels; ++level) {
    group.items.push_back({fmt::format("{}{}", kind.itemName, level), fmt::format("{} {}", kind.meaning, level),
                           kind.layer, kind.itemType, level});
  }
}

void AddValues(ToolGroup& group, std::string_view meaning, ToolLayer layer, ToolItemType type) {
  // Gives 2, 4, 8 and so on, including kMaxTargetValue itself if the doubling reaches it.
  for (int value = 2; value <= kMaxTargetValue; value *= 2) {
    group.items.push_back({std::to_string(value), fmt::format("{} {}", meaning, value), layer, type, value});
  }
}

ToolGroup AttributeTools() {
  ToolGroup group{"Attributes and walls",
                  {
                      {"속성삭제", "Remove attribute", kAttribute, REMOVE},
                      {"과일", "Fruit", kAttribute, FRUIT},
                      {"폭탄", "Bomb", kAttribute, BOMB},
                      {"혼란", "Reverse", kAttribute, REVERSE},
                      {"시한폭탄 (+)", "Time bomb: count up", kAttribute, TIMEBOMB, 0},
                      {"시한폭탄 (-)", "Time bomb: count down", kAttribute, TIMEBOMB, 1},
                      {"넝쿨삭제", "Remove vine", kVine, REMOVE},
                      {"넝쿨", "Vine", kVine, VINE},
                      {"낙엽삭제", "Remove leaves", kLeaves, REMOVE},
                  }};
  AddLevels(group, {"낙엽", "Leaves", kLeaves, LEAVES});
  // An empty item has the kind NONE, so painting with it changes nothing.
  group.items.push_back({});
  group.items.push_back({"벽돌", "Wall", kNone, BRICK});
  return group;
}

ToolGroup NumberTools() {
  ToolGroup group{"Animals", {{"숫자삭제", "Remove number", kBlock, REMOVE}}};
  AddValues(group, "Animal", kBlock, BLOCK);
  return group;
}

ToolGroup ObstacleTools() {
  ToolGroup group{"Obstacles and floors",
                  {
                      {"블록제거", "Remove block", kBlock, REMOVE},
                      {"석상", "Stone", kBlock, STONE},
                      {"나무", "Wood", kBlock, WOOD},
                  }};
  AddLevels(group, {"수풀", "Bush", kBlock, BUSH});
  group.items.push_back({"바닥삭제", "Remove floor", kFloor, REMOVE});
  // These need no layer, since Brush reads it only for REMOVE. Levels begin at 1, which leaves 0
  // for a cleared floor.
  AddLevels(group, {"바닥", "Floor", kNone, FLOOR});
  return group;
}

ToolGroup FlagTools() {
  ToolGroup group{"Flags", {{"깃발제거", "Remove flag", kFlag, REMOVE}}};
  AddValues(group, "Flag", kNone, FLAG);
  return group;
}

}  // namespace

const std::vector<ToolGroup>& ToolGroups() {
  // Built once, on the first call; later calls return the same vector.
  static const std::vector<ToolGroup> groups = {AttributeTools(), NumberTools(), ObstacleTools(), FlagTools()};
  return groups;
}

}  // namespace wc
