/*
 * Applies items and continues to the model. An item changes the model first and then takes the
 * same way through redraw and turn end as a swipe, except that a hammer without effect starts no
 * turn. The continues clear the lost state, so that MovePanel accepts swipes again.
 */
#include "board/controller/game_manager.h"
#include "board/controller/play_action.h"
#include "board_view/blocks/panel_script.h"

namespace wc {

// Passing true asks for the full redraw, whatever the move count says.
void Game_Manager::RedrawNextFrame() { StartSequence(SimulatorDraw(true, currentSimulator->over)); }

bool Game_Manager::ItemBomb(int x, int y) {
  if (!currentSimulator->ItemBomb(x, y)) return false;
  RedrawNextFrame();
  return true;
}

void Game_Manager::ItemBombFloor(int x, int y) {
  currentSimulator->ItemBombFloor(x, y);
  RedrawNextFrame();
}

void Game_Manager::ItemShuffle() {
  currentSimulator->ItemShuffle();
  RedrawNextFrame();
}

void Game_Manager::ItemDeleteBlock(int block) {
  currentSimulator->MoveReset();
  currentSimulator->DeleteBlock(block);
  RedrawNextFrame();
}

void Game_Manager::ContinueAddMove(int moveCount) {
  // Lowers the count of moves made: 20 made and 5 granted leave it at 15.
  currentSimulator->moveCount -= moveCount;
  currentSimulator->over = false;
}

void Game_Manager::ContinueAddTimeBomb(int bombCount) {
  // Every time bomb on the board gains the extra count, not just the one that ran out.
  for (std::optional<SimCell>& cell : currentSimulator->grid) {
    if (cell && cell->attrType1 == CellType1::TimeBomb) cell->attrValue1 += bombCount;
  }
  currentSimulator->over = currentSimulator->timeBombOver = false;
}

void Game_Manager::ContinueRemoveCell(int delNum) {
  currentSimulator->over = false;
  currentSimulator->RemoveCellContinue(delNum);
  // No turn follows that would run the actions of this removal after a slide, so they are run
  // here.
  ActionSet::RunDirectAction(PlayAction);
}

void Game_Manager::RemoveCellBomb(int x, int y) {
  for (const Ref<Panel_Script>& view : panelList) {
    // Returning at once keeps the loop from going on through a list that UnUseObject may have
    // changed.
    if (view->x == x && view->y == y) return UnUseObject(*view);
  }
}

}  // namespace wc
