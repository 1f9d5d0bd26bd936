/*
 * Checks a stage record against the limits a board can be built from and describes each breach as
 * a fault with its field's name and a reason. The small checks append to one list through a
 * Checker, which supplies the path of the record, such as `tiles[4].`. The Find functions return
 * the whole list, empty when nothing is wrong, while the Validate functions throw its first entry,
 * so the order of the checks decides which fault their callers see.
 */
#include "board/rules/stage/stage_validation.h"

#include <fmt/core.h>

#include "board/rules/block_value.h"

namespace wc {
namespace {

using Faults = std::vector<StageFault>;

// Far beyond any real stage, and small enough that no counter or bonus overflows.
constexpr int kMaxCount = 1'000'000;

// Collects the faults of one record, whose field names all start with `prefix`.
struct Checker {
  void InRange(std::string_view field, auto value, auto min, auto max) const {
    if (value >= min && value <= max) return;
    // The values may be enumerations, which are compared as they are but printed as numbers.
    Add(field,
        fmt::format("{} is outside {} to {}", static_cast<int>(value), static_cast<int>(min), static_cast<int>(max)));
  }
  void PowerOfTwo(std::string_view field, int value, int max) const {
    if (!IsBlockValue(value) || value > max)
      Add(field, fmt::format("{} is not a power of two from 2 to {}", value, max));
  }
  void Add(std::string_view field, std::string reason) const {
    faults.push_back({prefix + std::string(field), std::move(reason)});
  }

  // A reference, so the const methods can append to it; the list must outlive the Checker.
  Faults& faults;
  std::string prefix;
};

bool IsSide(int side) { return side >= kMinBoardSide && side <= kMaxBoardSide; }

// A time bomb goes off when its count runs down from 1 to 0, so one that starts lower never does.
void CheckTimeBomb(const CellData& cell, const Checker& check) {
  // The two branches give one fault at most: a count of 0 gets the message that names the cell's
  // place, and 1,000,001 gets the range message.
  if (cell.attrValue1 < 1) {
    check.Add("attrValue1", fmt::format("must be at least 1 for the time bomb at {},{}", cell.x, cell.y));
  } else {
    check.InRange("attrValue1", cell.attrValue1, 1, kMaxCount);
  }
}

void CheckCell(const StageData& stage, const CellData& cell, const Checker& check) {
  check.InRange("x", cell.x, 0, stage.Width() - 1);
  check.InRange("y", cell.y, 0, stage.Height() - 1);
  // A normal block's uid must be a power of two, so 6 is refused; other kinds may hold any number
  // from -1 to the maximum.
  if (cell.blockType == BlockType::Normal) {
    check.PowerOfTwo("uid", cell.uid, kMaxBlockValue);
  } else {
    check.InRange("uid", cell.uid, -1, kMaxBlockValue);
  }
  // The cells of a saved game have not been through the stage reader.
  check.InRange("blockType", cell.blockType, BlockType::None, BlockType::Bush4);
  check.InRange("attrType1", cell.attrType1, CellType1::None, CellType1::TimeBomb);
  check.InRange("attrType2", cell.attrType2, CellType2::None, CellType2::Vine);
  check.InRange("attrType3", cell.attrType3, CellType3::None, CellType3::Leave4);
  if (cell.attrType1 == CellType1::TimeBomb) CheckTimeBomb(cell, check);
}

void CheckTile(const StageData& stage, const TileData& tile, const Checker& check) {
  check.InRange("x", tile.x, 0, stage.Width() - 1);
  check.InRange("y", tile.y, 0, stage.Height() - 1);
  if (tile.targetBlock != kNoFlag) check.PowerOfTwo("targetBlock", tile.targetBlock, kMaxTargetValue);
  check.InRange("floor", tile.floor, 0, kMaxFloor);
}

Faults FindBoardFaults(const StageData& stage) {
  if (!IsSide(stage.Width()) || !IsSide(stage.Height())) {
    // Returned alone, as the cell and tile checks take their ranges from the width and height.
    return {{"mapSize", fmt::format("{} is outside 0 to 5, and mapSizeX and mapSizeY are not both 3 to 8",
                                    static_cast<int>(stage.mapSize))}};
  }
  Faults faults;
  for (std::size_t i = 0; i < stage.stages.size(); ++i) {
    // An empty cell is skipped whatever its other fields hold, but it still counts in `i`, so the
    // index in a message matches the record.
    if (stage.stages[i].blockType == BlockType::None) continue;
    CheckCell(stage, stage.stages[i], {faults, fmt::format("stages[{}].", i)});
  }
  for (std::size_t i = 0; i < stage.tiles.size(); ++i) {
    CheckTile(stage, stage.tiles[i], {faults, fmt::format("tiles[{}].", i)});
  }
  return faults;
}

void ThrowFirst(const Faults& faults, const std::string& file) {
  if (!faults.empty()) throw faults.front().In(file);
}

}  // namespace

std::vector<StageFault> FindStageFaults(const StageData& stage) {
  // A wrong size ends only the board's part; the checks below still add their faults after it.
  Faults faults = FindBoardFaults(stage);
  // No prefix, since the fields below are named in full.
  const Checker check{faults};
  for (std::size_t i = 0; i < stage.conditionClears.size(); ++i) {
    const ConditionClearData& condition = stage.conditionClears[i];
    // A condition with a count of 0 or less is passed over, so its blockID may hold anything.
    if (condition.count <= 0) continue;
    check.PowerOfTwo(fmt::format("conditionClears[{}].blockID", i), condition.blockID, kMaxTargetValue);
  }
  if (stage.mapType == MapMissionType::Classic) check.Add("mapType", "Classic is not a stage's mission");
  for (int level = 0; level < kLevelCount; ++level) {
    check.InRange(fmt::format("moveLimitArray[{}]", level), stage.moveLimitArray[level], 0, kMaxCount);
  }
  check.InRange("creationLimit", stage.creationLimit, 0, kMaxCount);
  check.InRange("musicNumber", stage.musicNumber, 0, kMusicSetCount - 1);
  return faults;
}

std::vector<StageFault> FindSpawnGroupFaults(const StageData& stage, const CreationLevelTable& tables) {
  Faults faults;
  for (int level = 0; level < kLevelCount; ++level) {
    const int id = stage.creationLimitTable[level];
    if (FindSpawnGroup(tables, id)) continue;
    faults.push_back({fmt::format("creationLimitTable[{}]", level), fmt::format("there is no spawn group {}", id)});
  }
  return faults;
}

void ValidateStage(const StageData& stage, const std::string& file) { ThrowFirst(FindStageFaults(stage), file); }

void ValidateSpawnGroups(const StageData& stage, const CreationLevelTable& tables, const std::string& file) {
  ThrowFirst(FindSpawnGroupFaults(stage, tables), file);
}

void ValidateBoard(const StageData& stage, const std::string& file) { ThrowFirst(FindBoardFaults(stage), file); }

void ValidateTimeBombs(const StageData& stage, const std::string& file) {
  // Neither the size nor the coordinates are checked here, so a stage with other faults gets
  // through if its bombs count from 1 to kMaxCount.
  Faults faults;
  for (std::size_t i = 0; i < stage.stages.size(); ++i) {
    const CellData& cell = stage.stages[i];
    if (cell.blockType != BlockType::None && cell.attrType1 == CellType1::TimeBomb) {
      CheckTimeBomb(cell, {faults, fmt::format("stages[{}].", i)});
    }
  }
  ThrowFirst(faults, file);
}

}  // namespace wc
