/*
 * Replays gained moves or bomb turns one step at a time, each with a sound and a short wait. The
 * public functions wrap a counting coroutine in WithSwipesRefused and hand it to Buttons(), so
 * overlapping count-ups share one counter and one blocking flag.
 */
#include "ui/items/count_ups.h"

#include <algorithm>

#include "board/controller/game_manager.h"
#include "board_view/blocks/panel_script.h"
#include "engine/motion/animator.h"
#include "state/hub/data_manager.h"
#include "ui/button_manager.h"
#include "ui/hud/goals/mission_info.h"
#include "ui/hud/stage/ui_stage_info.h"

namespace wc {
namespace {

constexpr float kStepSeconds = 0.2f;

MissionInfo& Mission() { return *Hub().m_TopInfo_Stage->stageMissionInfo; }

Sequence WithSwipesRefused(Sequence countUp) {
  ++Buttons().runningCountUps;
  Hub().isBlokingAction = true;
  co_await countUp;
  // With two count-ups running, the first to end leaves the counter at 1 and the flag set; the
  // second brings it to 0 and clears it.
  Hub().isBlokingAction = --Buttons().runningCountUps > 0;
}

// A hammer can win the stage meanwhile, and then the moves left are counted down instead.
Sequence CountMoves(const char* boxState, int gained) {
  Mission().moveBoxAnimator->SetTrigger(boxState);
  // Gives the trigger a frame to take effect; otherwise the wait below could end before the state
  // is entered.
  co_await NextFrame();
  co_await Until([boxState] { return !Mission().moveBoxAnimator->IsIn(boxState); });
  // With 12 moves left after a gain of 5, this shows 8, 9, 10, 11 and 12.
  for (int toGo = gained - 1; toGo >= 0 && !Hub().isGameOver; --toGo) {
    Mission().UpdateMove(Board().GetLeftMove() - toGo);
    Hub().Play_SFX(SFX::COIN_SOUND);
    co_await Seconds(kStepSeconds);
  }
}

Sequence CountItemMoves(int moves) {
  Hub().state = MENU_STATE::ACTION;
  co_await CountMoves("plus2", moves);
  // Something else may have changed the state during the waits, and that must not be overwritten.
  if (Hub().state == MENU_STATE::ACTION) Hub().state = MENU_STATE::NONE;
}

// An item that redraws the board meanwhile shows the full count at once, which must not be passed.
void RaiseShownTurns(Panel_Script& view) {
  const SimCell* block = Board().GetCell(view.x, view.y);
  if (view.attrType1 != CellType1::TimeBomb || !block) return;
  view.timeBombCount = std::min(view.timeBombCount + 1, block->attrValue1);
  view.UpdateTimeBomb();
}

Sequence CountTurns(int turns) {
  for (int turn = 0; turn < turns; ++turn) {
    for (const Ref<Panel_Script>& view : Board().panelList) RaiseShownTurns(*view);
    Hub().Play_SFX(SFX::COIN_SOUND);
    co_await Seconds(kStepSeconds);
  }
}

}  // namespace

void CountUpAddedMoves(int moves) { Buttons().StartSequence(WithSwipesRefused(CountItemMoves(moves))); }

void CountUpContinuedMoves() {
  Log("ContinueStageAction");
  Buttons().StartSequence(WithSwipesRefused(CountMoves("plus", Board().GetLeftMove())));
}

void CountUpTimeBombs(int turns) {
  Log("ContinueStageTimeBombAction");
  Buttons().StartSequence(WithSwipesRefused(CountTurns(turns)));
}

}  // namespace wc
