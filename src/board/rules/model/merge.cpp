/*
 * Turns two blocks that meet in a slide into one result on the cell of the block that was met. The
 * attributes of the pair decide whether it explodes, halves or doubles, and mergeProcess then
 * empties the moving block's cell and overwrites the other. Points and records are queued along
 * the way.
 */
#include <algorithm>

#include "board/rules/simulator.h"

namespace wc {
namespace {

constexpr int kSwipesBetweenKeys = 200;

// The attribute that decides what a merge of two blocks does.
CellType1 MergeCellType(CellType1 a, CellType1 b) {
  using enum CellType1;
  if (a == None) return b;
  if (b == None) return a;
  if (a == Bomb || b == Bomb) return Bomb;
  // One Reverse beats a Fruit or a TimeBomb, but two cancel out, so two reversed 8s make a 16.
  return (a == Reverse) != (b == Reverse) ? Reverse : None;
}

}  // namespace

void Simulator::mergeProcess(SimCell& moving, SimCell& met) {
  const IntVector at = met.position;
  if (moving.attrType1 == CellType1::Fruit) CollectFruit(at, kDeferred);
  if (met.attrType1 == CellType1::Fruit) CollectFruit(at, kDeferred);
  if (moving.goldboxkey || met.goldboxkey) Queue(ActionType::GOLDBOXKEY, 0, at, kDeferred);
  if (met.isVine()) Queue(PARTICLEEFFECT::BREAKVINE, at, kDeferred);

  const CellType1 attribute = MergeCellType(moving.attrType1, met.attrType1);
  const bool explodes = attribute == CellType1::Bomb;
  // An exploding pair keeps the met block's value and pays no points.
  SimCell result = explodes                          ? met
                   : attribute == CellType1::Reverse ? HalveBlock(moving, at)
                                                     : DoubleBlock(moving, at, attribute);
  result.isMergedFrom = true;
  // Both blocks are copied here, because the next two statements destroy them.
  if (isReal) result.mergedFrom = departed().merged[IndexOf(at)] = {moving, met};
  grid[IndexOf(moving.position)].reset();
  met = result;

  if (explodes) {
    met.willbedestroy = true;
    Queue(PARTICLEEFFECT::BOMB, at, kDeferred);
  } else if (mapMissionType == MapMissionType::Basic) {
    MissionCheck(met);
  }
}

SimCell Simulator::HalveBlock(const SimCell& moving, IntVector at) {
  // An 8 becomes a 4, while a 2 is lifted to 4 first and so stays a 2.
  const int value = std::max(moving.uid, 4) / 2;  // there is nothing below a 2
  if (IsClassic()) Queue(ActionType::BLOCKCREATE, 0, at, kDirect, value);
  AddScore(value);
  Queue(ActionType::SCORE, value, at, kDeferred);
  return SimCell(at, value);
}

SimCell Simulator::DoubleBlock(const SimCell& moving, IntVector at, CellType1 attribute) {
  const int points = moving.uid * 2;
  // Only the block is capped. Two blocks of the highest value still pay the full doubled points.
  SimCell block(at, std::min(points, kMaxBlockValue));
  if (IsClassic()) {
    block.goldboxkey = GrantGoldBoxKey(block.uid);
    Queue(ActionType::BLOCKCREATE, 0, at, kDirect, block.uid);
    if (block.uid == kMaxBlockValue) Queue(ActionType::ENDING, 0, at, kDeferred);
  }
  if (attribute == CellType1::TimeBomb) Queue(PARTICLEEFFECT::BREAKDYNAMITE, at, kDeferred);
  AddScore(points);
  Queue(ActionType::SCORE, points, at, kDeferred);
  RecoredBestMerge(block.uid);
  return block;
}

bool Simulator::GrantGoldBoxKey(int value) {
  if ((value != 128 && value != 256) || !classic_.classicMoveCount || !classic_.goldBoxTakesPresses) return false;
  if (classic_.classicMoveCount() <= kSwipesBetweenKeys || classic_.goldBoxTakesPresses()) return false;
  // Drawn last, so a merge that fails the earlier conditions uses up no random number.
  if (random_.Fraction() <= 0.5f) return false;
  // The count starts over, so the next key is again more than kSwipesBetweenKeys swipes away.
  classic_.classicMoveCount() = 0;
  return true;
}

}  // namespace wc
