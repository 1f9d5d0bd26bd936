/*
 * Chooses the value and the cell of new blocks after a turn. GetHighNumber keeps the spawn table
 * in step with the highest living number, and SpawnBlocks then adds blocks until the stage's limit
 * is reached or no cell is free.
 */
#include <algorithm>

#include "board/rules/simulator.h"

namespace wc {
namespace {

constexpr float kChanceOfTwo = 0.9f;  // where no spawn table applies; the rest are 4s

}  // namespace

void Simulator::GetHighNumber() {
  int highest = 0;
  for (const std::optional<SimCell>& block : grid) {
    if (block && block->uid > highest && block->IsLivingNumber()) highest = block->uid;
  }
  // An unchanged highest value keeps the current randomizer, even when there is none.
  // DrawSpawnValue then falls back to 2s and 4s.
  if (highest == highNumber) return;
  highNumber = highest;
  if (!IsClassic()) creationTableRandomizer_ = UpdateCreationTable(*creationTable, creationTableID, highNumber);
}

void Simulator::SpawnBlocks() {
  for (int spawned = 0; spawned < creationLimit && cellsAvailable(); ++spawned) addRandomTile();
  // A spawned block may have been the last one that the mission asked for.
  if (PlaysLiveRules()) missionClear = checkStageClear();
}

void Simulator::addRandomTile() {
  const int value = DrawSpawnValue();
  const IntVector pos = randomAvailableCell();
  std::optional<SimCell>& slot = grid[IndexOf(pos)];
  // The dying block in this cell is copied before emplace destroys it, so that the new block can
  // point to what it replaced.
  SimCell* replaced = slot && isReal ? &departed().replaced.emplace_front(*slot) : nullptr;
  SimCell& block = slot.emplace(pos, value);
  block.removeTile = replaced;

  if (IsClassic()) Queue(ActionType::BLOCKCREATE, 0, pos, kDirect, value);
  if (mapMissionType == MapMissionType::Basic && PlaysLiveRules()) {
    if (isReal) block.mergedFrom.emplace();
    // A spawned block can be collected at once. It is then dying, so its cell is free again for
    // the next spawn.
    MissionCheck(block);
  }
}

int Simulator::DrawSpawnValue() {
  if (creationTableRandomizer_) return TargetValue(random_.Weighted(creationTableRandomizer_->creationTable));
  return random_.Fraction() < kChanceOfTwo ? 2 : 4;
}

// Needs at least one free cell, which SpawnBlocks checks before each call.
IntVector Simulator::randomAvailableCell() {
  const int width = mapSizeX, cells = width * mapSizeY;
  std::array<int, kMaxBoardCells> free;
  int count = 0;
  for (int x = 0; x < width; ++x) {
    // Walks up a column: 0, 3, 6 on a board 3 wide. This order decides which cell a given random
    // number picks.
    for (int index = x; index < cells; index += width) {
      if (IsFree(index)) free[count++] = index;
    }
  }
  return PositionOf(free[random_.Range(0, count)]);
}

}  // namespace wc
