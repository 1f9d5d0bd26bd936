/*
 * Runs the turns of a game on the live model and brings the screen after it. In a stage game
 * LoadRules must come before Init, which hands the loaded spawn tables to the new model. A swipe
 * changes the model at once, SimulatorDraw redraws a frame later, and EndTurnAfterSlide runs the
 * deferred actions when the slide time is over. The count of unfinished turns spans that whole
 * way, and ClearWhenSettled waits for it and for the flights before it ends a won game.
 */
#include "board/controller/game_manager.h"

#include "board/controller/play_action.h"
#include "board/rules/stage/stage_validation.h"
#include "board_view/effects/block_create_manager.h"
#include "board_view/grid/bg_panel_manager.h"
#include "engine/device.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/widgets/button.h"
#include "state/hub/data_manager.h"
#include "ui/button_manager.h"
#include "ui/hud/goals/mission_info.h"
#include "ui/hud/stage/ui_stage_info.h"
#include "ui/main_scene/main_scene_script.h"
#include "ui/popups/popup_helper.h"

namespace wc {
namespace {

constexpr int kFewMoves = 5;

// The model reaches the profile and the button through these functions alone. The move count is
// handed out by reference, so the model can change the stored value in place.
ClassicLinks LinksToProfileAndGoldBox() {
  return {.classicMoveCount = []() -> int& { return Profile().FindExtraItem("classicmovecount").value; },
          .goldBoxTakesPresses = [] { return Buttons().m_ClassicGoldBoxBtn->IsInteractable(); }};
}

}  // namespace

Game_Manager& Board() { return *Hub().m_Game_Manager; }

BGPanel_Script& BackgroundCell(IntVector position) { return Hub().m_BGPanel_Manager->CellAt(position.x, position.y); }

void Game_Manager::LoadRules() {
  spawnTables_ = LoadSpawnTables(GameContext::Get().textAssets);
  if (!IsStageGame()) return;
  ValidateSpawnGroups(Hub().m_StageData, *spawnTables_, MainSceneScript::StageAddress());
}

void Game_Manager::Init() {
  ActionSet::Reset();
  StockViews();
  SetUpModel();
  // Matches the decrement in EndTurnAfterSlide; without it the opening draw would leave the count
  // at -1, and IsSettled would fail between turns.
  ++unfinishedTurns_;
  DrawPanel();
  EndTurnAfterSlide(true);
  // A game kept at its last chance opens there again.
  if (Hub().isContinueGame && !currentSimulator->movesAvailable()) {
    // This new model has seen no swipe that could have ended it. With the flag set, MovePanel
    // ignores swipes until a continue clears it.
    currentSimulator->over = true;
    StartSequence(OfferLastChanceAgain());
  }
}

// Holds the offer back until the game has started and no scene is loading.
Sequence Game_Manager::OfferLastChanceAgain() {
  co_await Until([] { return MainSceneScript::isGameStarted && !Data_Manager::isSceneLoading; });
  Hub().GameOver();
}

void Game_Manager::SetUpModel() {
  const Data_Manager& hub = Hub();
  const TextAssets& assets = GameContext::Get().textAssets;
  currentSimulator = std::make_unique<Simulator>(Device::Get().random.Next());
  currentSimulator->isReal = true;
  if (IsStageGame()) {
    // The model gets its own copy of the stage data, so later changes in the hub do not reach it.
    currentSimulator->Setting(std::make_shared<const StageData>(hub.m_StageData), spawnTables_, hub.stageLevel);
  } else if (hub.isContinueGame) {
    currentSimulator->SetupClassic(assets, *hub.m_GameSceneData, LinksToProfileAndGoldBox());
  } else {
    currentSimulator->SetupClassic(assets, Data_Manager::selectedMapsize, LinksToProfileAndGoldBox());
  }
}

// Running out of moves decides a stage game alone; a classic game goes on.
bool Game_Manager::IsDecided() const {
  return currentSimulator->over || currentSimulator->missionClear || (!currentSimulator->IsClassic() && IsMoveOver());
}

// Grows with the width of the board: 4 columns take moveTime, 8 columns twice as long.
float Game_Manager::speed() const { return Hub().m_BlockCreate_Manager->moveTime * 0.25f * currentSimulator->mapSizeX; }

void Game_Manager::MovePanel(DRAG_DIRECTION direction) {
  Simulator& model = *currentSimulator;
  if (model.over || model.missionClear) return;
  // Not `moveCountDown`, which a swipe after the last move leaves as that move set it.
  const int movesBefore = model.moveCount;
  model.MovePanelTest(direction);
  if (!model.IsClassic()) WarnOfFewMoves();
  StoreMergedKey();
  // Both answers are taken now and passed by value, since the model may have changed when the
  // sequence resumes after its wait.
  StartSequence(SimulatorDraw(model.moveCount != movesBefore, model.over));
}

void Game_Manager::WarnOfFewMoves() {
  Animator& box = *Hub().m_TopInfo_Stage->stageMissionInfo->moveBoxAnimator;
  const char* state = GetLeftMove() <= kFewMoves ? "warn" : "normal";
  // Stops here while the box already shows the right state, so that the trigger is not set again
  // on each swipe.
  if (box.IsIn(state)) return;
  box.SetTrigger(state);
  if (GetLeftMove() == kFewMoves) Hub().m_WarningMove5->SetTrigger("action");
}

Sequence Game_Manager::SimulatorDraw(bool isMove, bool isOver) {
  // Raised before the wait, so the turn already counts as unfinished while its redraw is pending.
  ++unfinishedTurns_;
  co_await NextFrame();
  // A board that is stuck with the highest animal on its way is won, not lost.
  if (isOver && !ActionSet::IsDeferred(ActionType::ENDING)) Hub().GameOver();
  if (isMove) {
    DrawPanel();
    if (IsStageGame()) Hub().m_TopInfo_Stage->stageMissionInfo->UpdateMove(GetLeftMove());
  } else {
    DrawCannotMove();
  }
  // Also without a move: a block that already stands on its flag is counted by any swipe.
  EndTurnAfterSlide(isMove);
}

void Game_Manager::EndTurnAfterSlide(bool wasRedrawn) {
  DelayedCall(node(), speed(), [this, wasRedrawn] {
    ActionSet::RunAllAction(PlayAction);
    // A merge animation fires these when it ends. Without one nothing else would, and the mission
    // flights waiting for it would not start.
    if (!turnHasMerge_) ActionSet::OnMergeComplete.FireAndClear();
    if (wasRedrawn && currentSimulator->IsClassic()) CollectMusicPiece();
    // Lowered only after the deferred actions, which may start flights, so the board does not seem
    // settled in between. The check for a win comes last and sees the final counts.
    --unfinishedTurns_;
    if (currentSimulator->IsClassic()) Hub().OnTurnSettled();
    ClearWhenSettled();
  });
}

// Called at the end of each turn and of each mission flight, so whichever finishes last ends the
// game.
void Game_Manager::ClearWhenSettled() {
  if (currentSimulator->missionClear && IsSettled()) GameClear();
}

void Game_Manager::GameClear() {
  // Sets the flag and reads its former value in one go, so a second call opens no second result.
  if (std::exchange(alreadyClear, true)) return;
  StartSequence(PopupHelper::CloseAll());
  Hub().isGameOver = true;
  Hub().GameOverMoveScoreAnim();
  Hub().OpenResult();
}

}  // namespace wc
