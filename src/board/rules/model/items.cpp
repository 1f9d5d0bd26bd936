/*
 * Changes the board outside a swipe: smashes a block or a floor, shuffles the blocks, or takes
 * numbers away. The Item methods begin with MoveReset, which drops the blocks left dying by the
 * last action and starts a new set of turn records. DeleteBlock and RemoveCellContinue skip that
 * step and empty cells at once through RemoveBomb.
 */
#include <algorithm>

#include "board/rules/simulator.h"

namespace wc {
namespace {

constexpr DRAG_DIRECTION kHammerOrder[] = {DRAG_DIRECTION::RIGHT, DRAG_DIRECTION::LEFT, DRAG_DIRECTION::UP,
                                           DRAG_DIRECTION::DOWN};

}  // namespace

bool Simulator::ItemBomb(int x, int y) {
  SimCell* block = getCellContent({x, y});
  if (!block || block->willbedestroy) return false;
  if (block->blockType == BlockType::Stone || block->blockType == BlockType::Wood) return false;

  // `block` stays valid, because MoveReset empties only the slots of dying blocks and those were
  // refused above.
  MoveReset();
  Queue(ActionType::BOMB, 0, block->position, kDirect);
  // One hit takes one layer. A vined block that also has leaves loses a leaf layer and keeps its
  // vine.
  if (block->isLeaf()) {
    CheckLeaves(*block);
  } else if (block->isVine()) {
    block->attrType2 = CellType2::None;
    Queue(PARTICLEEFFECT::BREAKVINE, block->position, kDirect);
  } else if (block->isBush()) {
    CheckBush(*block);
  } else {
    SmashBlock(*block);
    // SmashBlock has already checked the mission. Checking again would queue a second
    // CLEAR_MISSION record on a Score stage.
    return true;
  }
  missionClear = checkStageClear();
  return true;
}

void Simulator::SmashBlock(SimCell& block) {
  if (block.attrType1 == CellType1::Fruit) {
    CollectFruit(block.position, kDirect);
    block.attrType1 = CellType1::None;
  }
  // Marked before the checks below, so that they see this cell as free.
  block.willbedestroy = true;
  HitAround(block.position, kHammerOrder);
  missionClear = checkStageClear();
  if (!missionClear && !tileMoveAvailable()) SpawnBlocks();
}

void Simulator::ItemBombFloor(int x, int y) {
  if (!WithinBounds({x, y})) return;
  MoveReset();
  Queue(ActionType::BOMB, 0, {x, y}, kDirect);
  CheckFloor({x, y});
  missionClear = checkStageClear();
}

void Simulator::ItemShuffle() {
  MoveReset();
  std::vector<int> cells;  // the empty ones take part too
  for (int index = 0; index < std::ssize(grid); ++index) {
    const std::optional<SimCell>& block = grid[index];
    if (block && !block->CanSlide()) continue;
    if (block) Queue(ActionType::BLACKSMOKE, 0, block->position, kDirect);
    cells.push_back(index);
  }
  // Swaps the last open cell with a random one up to and including itself, then shortens the
  // range. With 5 cells the first draw is from 0 to 4, the next from 0 to 3.
  for (int left = static_cast<int>(cells.size()); left >= 2; --left) {
    std::swap(grid[cells[left - 1]], grid[cells[random_.Range(0, left)]]);
  }
  for (int index : cells) {
    if (!grid[index]) continue;
    // The swap moved the blocks but not the positions that they carry.
    grid[index]->position = PositionOf(index);
    grid[index]->previousPosition = kNowhere;
  }
}

void Simulator::DeleteBlock(int value) {
  for (const std::optional<SimCell>& block : grid) {
    if (block && block->IsLivingNumber() && block->uid == value) RemoveBomb(block->position);
  }
}

void Simulator::RemoveCellContinue(int count) {
  std::vector<const SimCell*> plain;
  for (const std::optional<SimCell>& block : grid) {
    if (block && block->IsPlainNumber()) plain.push_back(&*block);
  }
  std::ranges::stable_sort(plain, {}, &SimCell::uid);
  // At least one plain number stays. For 8, 2 and 4 with a count of 5, min(2, 5) removes the 2 and
  // the 4. With no plain number the limit is -1 and nothing happens.
  const int removed = std::min(static_cast<int>(plain.size()) - 1, count);
  for (int i = 0; i < removed; ++i) RemoveBomb(plain[i]->position);
}

void Simulator::RemoveBomb(IntVector pos) {
  grid[IndexOf(pos)].reset();
  Queue(ActionType::BOMB_REMOVE, 0, pos, kDirect);
}

}  // namespace wc
