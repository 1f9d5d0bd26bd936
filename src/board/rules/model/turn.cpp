/*
 * Plays one swipe from start to end. MovePanelTest clears the leftovers of the last turn, slides
 * and merges the blocks, applies the effects on their surroundings, and adds the combo. FinishTurn
 * then checks the mission, spawns blocks and decides whether the game is over.
 */
#include <limits>

#include "base/log.h"
#include "board/rules/simulator.h"
#include "board/rules/tester/ai_result_logger.h"
#include "board/rules/tester/board_dump.h"

namespace wc {
namespace {

// A vine holds a block in place, but does not keep another from merging into it.
bool CanMerge(const SimCell& moving, const SimCell& met) {
  // A block made in this swipe cannot merge again: 2, 2, 4 swiped left gives 4, 4 and not 8. Dying
  // blocks are no partners either, as they are no longer living numbers.
  return moving.uid == met.uid && moving.blockType == BlockType::Normal && !moving.isLeaf() && met.IsLivingNumber() &&
         !met.isLeaf() && !met.isMergedFrom;
}

}  // namespace

void Simulator::MovePanelTest(DRAG_DIRECTION direction) {
  if (missionClear) return;
  if (!IsClassic() && MovesLeft() <= 0) over = true;
  if (over) return;
  MoveReset();
  if (direction == DRAG_DIRECTION::NONE) return;

  const Slide slide = SlideBlocks(direction);
  moveCountDown = slide.merged || slide.moved;
  // A slide without a merge ends the combo, but a swipe that changes nothing leaves it as it was.
  if (moveCountDown) comboCount = slide.merged ? comboCount + 1 : 0;
  postProcess(moveCountDown);
  if (moveCountDown) {
    // Added before FinishTurn, so that combo points can still reach a score target.
    calccomboScore();
    ++moveCount;
    Queue(SFX::REAL_MOVE_SOUND, kDirect);
  }
  FinishTurn();
  if (!isReal) printGrid();
}

void Simulator::MoveReset() {
  turnScore = 0;
  for (std::optional<SimCell>& block : grid) {
    if (!block) continue;
    if (block->willbedestroy) {
      // Has to happen before the slide, because FindFarthestPosition stops at any filled slot,
      // dying or not.
      block.reset();
      continue;
    }
    block->mergedFrom.reset();
    block->removeTile = nullptr;
    block->isMergedFrom = false;
    block->previousPosition = block->position;
  }
  // Comes after the loop, which has dropped the removeTile pointers into this list.
  if (departed_) departed_->replaced.clear();
}

// Column by column, each line from the swiped edge backwards. The order of the turn's records follows from this.
Simulator::Slide Simulator::SlideBlocks(DRAG_DIRECTION direction) {
  const int width = mapSizeX, height = mapSizeY;
  // The line nearest the swiped edge goes first, so that the blocks behind it find the cells it
  // frees. For RIGHT on a board 4 wide, x runs from 3 down to 0.
  const int stepX = direction == DRAG_DIRECTION::RIGHT ? -1 : 1;
  const int stepY = direction == DRAG_DIRECTION::UP ? -1 : 1;
  const int firstX = stepX > 0 ? 0 : width - 1, endX = firstX + width * stepX;
  const int firstY = stepY > 0 ? 0 : height - 1, endY = firstY + height * stepY;

  Slide slide;
  for (int x = firstX; x != endX; x += stepX) {
    for (int y = firstY; y != endY; y += stepY) {
      std::optional<SimCell>& block = grid[x + y * width];
      if (!block || !block->CanSlide()) continue;
      const auto [farthest, next] = FindFarthestPosition({x, y}, direction);
      if (next != kNowhere && CanMerge(*block, *grid[IndexOf(next)])) {
        mergeProcess(*block, *grid[IndexOf(next)]);
        slide.merged = true;
      } else if (farthest != IntVector{x, y}) {
        moveTile(*block, farthest);
        slide.moved = true;
      }
    }
  }
  return slide;
}

void Simulator::moveTile(SimCell& block, IntVector to) {
  const int from = IndexOf(block.position);
  // The block is copied before its old slot is emptied, so `to` must be a different cell.
  grid[IndexOf(to)].emplace(block).position = to;
  grid[from].reset();
}

void Simulator::FinishTurn() {
  // Done before the spawn, so that new blocks are drawn for the highest value after the merges.
  GetHighNumber();
  missionClear = checkStageClear();
  if (missionClear && !PlaysLiveRules()) calcResultScore();
  if (moveCountDown && !missionClear) SpawnBlocks();
  // Looks for moves only after the spawn, which may have filled the last free cell.
  if (!missionClear && (timeBombOver || !movesAvailable())) over = true;

  if (classic_.classicMoveCount) {
    int& swipes = classic_.classicMoveCount();
    // Counts swipes that changed nothing too, and stops at the largest int instead of overflowing.
    if (swipes < std::numeric_limits<int>::max()) ++swipes;
  }
  if (!missionClear && !IsClassic() && MovesLeft() <= 0) Queue(ActionType::GAMEOVER, 0, {}, kDeferred);
  if (turnScore > 0) Queue(ActionType::SCORE_TURN, turnScore, {}, kDeferred);
}

void Simulator::printGrid() {
  // Spares the cost of a dump that nobody would read.
  if (!resultLogger && !IsLogEnabled()) return;
  std::string dump = BoardDump(*this);
  Log(dump);
  if (resultLogger) resultLogger->AddResult(std::move(dump));
}

Simulator::Departed& Simulator::departed() {
  if (!departed_) departed_ = std::make_unique<Departed>();
  return *departed_;
}

}  // namespace wc
