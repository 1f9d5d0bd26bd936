/*
 * Turns the spawn-table JSON into records and picks from them the weight row for a group id and a
 * highest block. The field visitors tell ReadRecord which key fills which member, and the parser
 * then refuses empty groups and unusable weights. The lookups lean on those checks and hand out
 * pointers into the caller's tables, valid only while these stay alive and unchanged.
 */
#include "board/rules/stage/spawn_tables.h"

#include <fmt/core.h>

#include <algorithm>

#include "board/rules/block_value.h"
#include "board/rules/stage/record_reader.h"

namespace wc {

template <>
struct RecordFields<CreationLevelData> {
  static void Visit(auto& row, auto&& field) {
    field("step", row.step);
    field("highNumber", row.highNumber);
    field("creationTable", row.creationTable);
  }
};

template <>
struct RecordFields<CreationLevelGroup> {
  static void Visit(auto& group, auto&& field) {
    field("id", group.id);
    field("group", group.group);
  }
};

template <>
struct RecordFields<CreationLevelTable> {
  static void Visit(auto& tables, auto&& field) { field("table", tables.table); }
};

namespace {

// Returns null for usable weights. The size is checked first because std::ranges::min and max need
// at least one element.
const char* WeightsFault(const std::vector<int>& weights) {
  if (weights.size() != kTargetValueCount) return "must hold twelve weights";
  if (std::ranges::min(weights) < 0) return "holds a negative weight";
  if (std::ranges::max(weights) == 0) return "holds no positive weight";
  return nullptr;
}

}  // namespace

CreationLevelTable ParseSpawnTables(std::string_view text, const std::string& file) {
  auto tables = ReadRecord<CreationLevelTable>(ParseJson(text, file), file);
  for (std::size_t group = 0; group < tables.table.size(); ++group) {
    const auto& rows = tables.table[group].group;
    if (rows.empty()) throw StageError(file, fmt::format("table[{}].group", group), "holds no row");
    for (std::size_t row = 0; row < rows.size(); ++row) {
      if (const char* fault = WeightsFault(rows[row].creationTable)) {
        throw StageError(file, fmt::format("table[{}].group[{}].creationTable", group, row), fault);
      }
    }
  }
  return tables;
}

const CreationLevelGroup* FindSpawnGroup(const CreationLevelTable& tables, int id) {
  const auto found = std::ranges::find(tables.table.rbegin(), tables.table.rend(), id, &CreationLevelGroup::id);
  return found == tables.table.rend() ? nullptr : &*found;
}

const CreationLevelData* UpdateCreationTable(const CreationLevelTable& tables, int id, int highNumber) {
  const CreationLevelGroup* group = FindSpawnGroup(tables, id);
  if (!group) return nullptr;
  // With rows at 8, 32 and 128, a highest block of 64 passes 8 and 32 and stops at 128, giving the
  // row at 32. A highest block of 4 stops at once and keeps the first row. The early stop relies
  // on ascending rows.
  const CreationLevelData* chosen = &group->group.front();
  for (const CreationLevelData& row : group->group) {
    if (row.highNumber <= highNumber) chosen = &row;
    if (row.highNumber >= highNumber) break;
  }
  return chosen;
}

}  // namespace wc
