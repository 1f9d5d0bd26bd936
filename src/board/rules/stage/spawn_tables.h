#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wc {

struct CreationLevelData {
  int step = 0;                    // not read by the game
  int highNumber = 0;              // the row applies from this highest block on
  std::vector<int> creationTable;  // twelve weights, for the values 2 to 4096
};

struct CreationLevelGroup {
  int id = 0;
  std::vector<CreationLevelData> group;  // by ascending highNumber
};

// What a stage spawns, by the group that it names and the highest block on its board.
struct CreationLevelTable {
  std::vector<CreationLevelGroup> table;
};

// Throws StageError, which names `file` and the field.
CreationLevelTable ParseSpawnTables(std::string_view text, const std::string& file);

// The last group with the id, or null.
const CreationLevelGroup* FindSpawnGroup(const CreationLevelTable& tables, int id);

// The row to spawn from while the highest block is `highNumber`; null when no group has the id.
const CreationLevelData* UpdateCreationTable(const CreationLevelTable& tables, int id, int highNumber);

}  // namespace wc
