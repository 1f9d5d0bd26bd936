/*
 * Wears down what lies under and around the blocks and counts the mission's progress. After a
 * slide, postProcess visits the cells and passes each merge to HitAround, which hits the floor
 * below and the four neighbours; the hammer uses the same path. The counters raised here are what
 * GetLeftMissionCount reads, while checkStageClear turns IsGoalMet into the verdict.
 */
#include "board/rules/simulator.h"

namespace wc {
namespace {

// Bush levels and leaf layers are numbered upwards in their enumerations.
template <class Level>
Level OneLevelDown(Level level) {
  return static_cast<Level>(static_cast<int>(level) - 1);
}

}  // namespace

// Runs even when the swipe changed nothing. No merge marks exist then and bombs do not tick, but a
// block that spawned on its own flag after the last slide is still found.
void Simulator::postProcess(bool boardChanged) {
  const int width = mapSizeX, cells = width * mapSizeY;
  for (int x = 0; x < width; ++x) {
    for (int index = x; index < cells; index += width) {
      // Merges that exploded or were collected are dying by now, so they hit nothing around them.
      if (IsFree(index)) continue;
      SimCell& block = *grid[index];
      if (tile[index].HasFlag()) CheckFlag(block);
      if (block.isMergedFrom) HitAround(block.position, kDirections);
      if (block.attrType1 == CellType1::TimeBomb && boardChanged) TickTimeBomb(block);
    }
  }
}

// Walls shield nothing from a merge or the hammer.
void Simulator::HitAround(IntVector pos, std::span<const DRAG_DIRECTION> order) {
  CheckFloor(pos);
  for (DRAG_DIRECTION side : order) {
    if (SimCell* neighbour = getCellContent(pos.Add(getVector(side)))) {
      CheckBush(*neighbour);
      CheckLeaves(*neighbour);
    }
  }
}

void Simulator::CheckFlag(const SimCell& block) {
  SimTile& under = tile[IndexOf(block.position)];
  // Only the exact value takes a flag: a 16 on a flag for 8 leaves it standing.
  if (under.targetBlock != block.uid) return;
  ++flagClearCount;
  ++targetNumberClear[TargetEntry(under.targetBlock)];
  Queue(ActionType::CLEAR_FLAG, flagCount - flagClearCount, block.position, kDeferred, block.uid);
  under = {};
}

void Simulator::CheckFloor(IntVector pos) {
  SimTile& under = tile[IndexOf(pos)];
  if (!under.HasFloor()) return;
  // A floor of 2 needs two hits. The first queues BREAK_TILE with 1, the second queues it with 0
  // and counts the tile as cleared.
  --under.floor;
  Queue(ActionType::BREAK_TILE, under.floor, pos, kDeferred);
  if (under.HasFloor()) return;
  ++tileClearCount;
  if (mapMissionType == MapMissionType::Tile) Queue(ActionType::CLEAR_TILE, tileCount - tileClearCount, pos, kDeferred);
  under = {};
}

void Simulator::CheckBush(SimCell& block) {
  // Two merges can touch the same bush in one turn. Without the dying check its last level would
  // be counted twice.
  if (!block.isBush() || block.willbedestroy) return;
  const bool cleared = block.blockType == BlockType::Bush1;
  Queue(ActionType::BREAK_BUSH, cleared ? -1 : 0, block.position, kDeferred);
  if (!cleared) {
    block.blockType = OneLevelDown(block.blockType);
    return;
  }
  ++bushClearCount;
  Queue(ActionType::CLEAR_BUSH, bushCount - bushClearCount, block.position, kDeferred);
  block.willbedestroy = true;
}

void Simulator::CheckLeaves(SimCell& block) {
  if (!block.isLeaf()) return;
  // The enumeration puts None just below Leave1, so the last layer steps down to no leaves.
  block.attrType3 = OneLevelDown(block.attrType3);
  Queue(ActionType::BREAK_LEAF, block.isLeaf() ? 0 : -1, block.position, kDeferred);
  if (!block.isLeaf()) Queue(ActionType::CLEAR_LEAF, 0, block.position, kDeferred);
}

void Simulator::TickTimeBomb(SimCell& block) {
  // A count of 1 reaches 0 here and goes off.
  if (--block.attrValue1 != 0) {
    Queue(SFX::TICK_TIMEBOMB, kDeferred);
    return;
  }
  // FinishTurn ends the game on this, unless the same swipe clears the mission.
  timeBombOver = true;
  Queue(PARTICLEEFFECT::DYNAMITE, block.position, kDeferred);
}

void Simulator::CollectFruit(IntVector pos, bool isDirect) {
  ++fruitClearCount;
  Queue(ActionType::CLEAR_FRUIT, fruitCount - fruitClearCount, pos, isDirect);
}

// Collects a new block that a Basic mission still asks for.
void Simulator::MissionCheck(SimCell& block) {
  // Callers make sure that the mission is Basic, since for others this count may ignore the value.
  const int wanted = GetLeftMissionCount(block.uid);
  if (wanted < 1) return;
  // Queued before the counter rises, so the record includes this block: with 3 wanted and 1
  // cleared it says 2.
  Queue(ActionType::CLEAR_BASICMISSION, wanted, block.position, kDirect, block.uid);
  block.willbedestroy = true;
  ++targetNumberClear[TargetEntry(block.uid)];
}

bool Simulator::checkStageClear() {
  // A lost game cannot be cleared afterwards.
  if (over || !IsGoalMet()) return false;
  if (mapMissionType == MapMissionType::Score) Queue(ActionType::CLEAR_MISSION, 0, {}, kDeferred);
  return true;
}

}  // namespace wc
