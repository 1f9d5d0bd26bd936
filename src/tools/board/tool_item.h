#pragma once

#include <string>
#include <vector>

#include "board/rules/stage/stage_data.h"

namespace wc {

// What a tool works on; a `REMOVE` tool clears it.
enum class ToolLayer { kNone = -1, kAttribute = 1, kVine, kLeaves, kBlock, kFloor, kFlag };

// One button of the palette.
struct ToolItem {
  std::string itemName;
  std::string meaning;  // in English
  ToolLayer layer = ToolLayer::kNone;
  ToolItemType itemType = ToolItemType::NONE;
  int itemSubType = 0;  // a value or a level; for the time bomb, 0 counts up and 1 counts down
};

struct ToolGroup {
  std::string title;
  std::vector<ToolItem> items;
};

// The four groups of the palette. They last as long as the program.
const std::vector<ToolGroup>& ToolGroups();

}  // namespace wc
