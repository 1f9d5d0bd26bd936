/*
 * Parses stage text into records and writes records back as JSON, either indented with every field
 * or compact. Both directions go through RecordFields and so share their keys. ParseStage reads
 * the record first, then settles the arrays that go by difficulty, and validates last, so
 * validation sees the final values. A draft gets the record reading alone, and its level arrays
 * stay zero when missing.
 */
#include "board/rules/stage/stage_json.h"

#include <algorithm>

#include "board/rules/stage/stage_fields.h"
#include "board/rules/stage/stage_validation.h"

namespace wc {
namespace {

using nlohmann::ordered_json;

enum class Defaults { Written, LeftOut };

template <class T>
ordered_json ToJson(const T& value, Defaults defaults) {
  if constexpr (std::is_enum_v<T>) {
    return static_cast<int>(value);
  } else if constexpr (std::is_constructible_v<ordered_json, T>) {
    return value;
  } else if constexpr (std::ranges::range<T>) {
    ordered_json array = ordered_json::array();
    for (const auto& entry : value) array.push_back(ToJson(entry, defaults));
    return array;
  } else {
    // The compact form compares each member with that of a default record. That record is written
    // in full, which also ends the recursion: leaving out its defaults would need another default
    // record, without end. A tile with x 2, y 0, no label, no flag and floor 1 becomes
    // {"x":2,"floor":1}.
    const ordered_json leftOut = defaults == Defaults::LeftOut ? ToJson(T{}, Defaults::Written) : ordered_json();
    ordered_json object = ordered_json::object();
    RecordFields<T>::Visit(value, [&](const char* key, const auto& member) {
      ordered_json entry = ToJson(member, defaults);
      if (!leftOut.contains(key) || leftOut[key] != entry) object[key] = std::move(entry);
    });
    return object;
  }
}

std::string Text(const ordered_json& value, int indent) {
  // Bytes that are not valid UTF-8 are replaced, where dump would otherwise throw. An indent of -1
  // puts everything on one line.
  return value.dump(indent, ' ', false, ordered_json::error_handler_t::replace) + '\n';
}

// Whether the stage gives an array with an entry for each difficulty. Throws when it gives a shorter one.
bool GivesLevels(const nlohmann::json& stage, const char* key, const std::string& file) {
  const auto found = stage.find(key);
  if (found == stage.end() || found->is_null()) return false;
  if (found->size() < kLevelCount) throw StageError(file, key, "must hold three entries: hard, normal and easy");
  return true;
}

}  // namespace

StageData ParseStage(std::string_view text, const std::string& file) {
  const nlohmann::json value = ParseJson(text, file);
  auto stage = ReadRecord<StageData>(value, file);
  // Called only for its throw on a short array: a missing moveLimitArray keeps its zeros.
  GivesLevels(value, "moveLimitArray", file);
  if (!GivesLevels(value, "creationLimitTable", file)) stage.creationLimitTable = kStandardSpawnGroups;
  ValidateStage(stage, file);
  return stage;
}

StageData ParseStageDraft(std::string_view text, const std::string& file) {
  return ReadRecord<StageData>(ParseJson(text, file), file);
}

std::string WriteStageIndented(const StageData& stage) { return Text(ToJson(stage, Defaults::Written), 4); }

std::string WriteStageCompact(StageData stage) {
  std::erase_if(stage.stages, [](const CellData& cell) { return cell.blockType == BlockType::None; });
  std::erase_if(stage.tiles, [](const TileData& tile) { return tile.targetBlock == kNoFlag && tile.floor == 0; });
  std::erase_if(stage.conditionClears, [](const ConditionClearData& condition) { return condition.count <= 0; });
  // CheckBricks takes a position beyond the end as no wall, so a lattice without walls means the
  // same as an empty one.
  if (std::ranges::count(stage.bricks, true) == 0) stage.bricks.clear();
  return Text(ToJson(stage, Defaults::LeftOut), -1);
}

}  // namespace wc
