/*
 * Turns a queued record into what the player sees and hears. PlayAction finds the record's cell,
 * and its switch hands the record to a helper, the board, the hub or the effects. Nothing is kept
 * here between records: score, missions and grid are reached through Hub() and Board(). Some
 * records do more than show something, since SCORE_TURN adds to the score and GAMEOVER can end the
 * game.
 */
#include "board/controller/play_action.h"

#include "board/controller/game_manager.h"
#include "board_view/effects/block_create_manager.h"
#include "board_view/effects/particle_manager.h"
#include "board_view/grid/bg_panel_script.h"
#include "engine/draw/text.h"
#include "rewards/daily_missions/mission_manager.h"
#include "rewards/ending/ending_popup.h"
#include "state/hub/data_manager.h"

namespace wc {
namespace {

void PlayEffect(PARTICLEEFFECT effect, const Node& place) {
  Hub().m_Particle_Manager->PlayEffect(effect, place.WorldPosition());
}

void PlayParticle(PARTICLEEFFECT effect, const BGPanel_Script& cell) {
  // BREAKDYNAMITE plays at the cell's own dynamite spot, the others at the cell itself.
  PlayEffect(effect, effect == PARTICLEEFFECT::BREAKDYNAMITE ? *cell.dynamitePosition : cell.node());
}

void RaiseFlag(const ActionSet& action, BGPanel_Script& cell) {
  // The place is read from `targetNum` before the target is taken off the cell.
  PlayEffect(PARTICLEEFFECT::FLAG, cell.targetNum->node());
  cell.RemoveTarget();
  // A flag that is not the mission just goes.
  if (action.intValue >= 0) Board().MissionClearEffect(action.position.x, action.position.y, action.blockNum);
}

void Collect(const ActionSet& action, OBJECTPOOL flyer) {
  // 0 still sends a flyer, for the last one that was wanted; only a value below 0 sends none.
  if (action.intValue >= 0) Board().BasicClearEffect(action.position.x, action.position.y, flyer);
}

void ShowCombo(int count) {
  const Node& place = *Hub().m_BlockCreate_Manager->comboPosition;
  PlayEffect(PARTICLEEFFECT::COMBOBG, place);
  BlockCreate_Manager::SpawnText(OBJECTPOOL::COMBO, place.WorldPosition(), std::to_string(count) + Phrase("PLAY_05"));
}

void ShowPraise(int combo) {
  BlockCreate_Manager& effects = *Hub().m_BlockCreate_Manager;
  // Only the exact counts are praised, so a combo of 6 shows nothing.
  if (combo == 5) effects.ShowPraise(Praise::kFantastic);
  if (combo == 10) effects.ShowPraise(Praise::kPerfect);
  if (combo == 15) effects.ShowPraise(Praise::kAmazing);
}

void ScoreTurn(int points) {
  // The points go in first, because the mission report below sends the new total and not the
  // turn's points.
  Hub().AddScore(points);
  Board().CheckScoreAchivement();
  if (Board().currentSimulator->IsClassic()) Hub().m_Mission_Manager->ReportWithNotices(0, Hub().m_Score);
}

void RunOutOfMoves() {
  Simulator& model = *Board().currentSimulator;
  // Both conditions are read when the record is played, so a mission cleared or a move made
  // possible since it was queued cancels the game over.
  if (model.missionClear || !Board().IsMoveOver()) return;  // an item came in between
  model.over = true;
  Hub().GameOver();
}

}  // namespace

void PlayAction(const ActionSet& action) {
  using enum ActionType;
  const auto [x, y] = action.position;
  // Looked up for every type, even for those that make no use of it, such as SFX, so each record's
  // position must suit BackgroundCell.
  BGPanel_Script& cell = BackgroundCell(action.position);
  switch (action.actionType) {
    case PARTICLE:
      return PlayParticle(static_cast<PARTICLEEFFECT>(action.intValue), cell);
    case CLEAR_MISSION:
      return Board().GameClear();
    case CLEAR_FLAG:
      return RaiseFlag(action, cell);
    case CLEAR_TILE:
      return Collect(action, OBJECTPOOL::TILE_MISSION);
    case CLEAR_FRUIT:
      return Collect(action, OBJECTPOOL::FRUIT_MISSION);
    case CLEAR_BUSH:
      return Collect(action, OBJECTPOOL::BUSH_MISSION);
    case BREAK_TILE:
      // The record carries the layers that are left, not a step down, so the value is set as it
      // is.
      cell.SetFloor(action.intValue);
      return PlayParticle(PARTICLEEFFECT::BREAKTILE, cell);
    case BREAK_BUSH:
      return PlayParticle(PARTICLEEFFECT::BREAKBUSH, cell);
    case BREAK_LEAF:
      return PlayParticle(PARTICLEEFFECT::BREAKLEAF, cell);
    case SCORE:
      BlockCreate_Manager::SpawnText(OBJECTPOOL::SCORE, cell.node().WorldPosition(), std::to_string(action.intValue));
      return;
    case COMBO:
      return ShowCombo(action.intValue);
    case SCORE_TURN:
      return ScoreTurn(action.intValue);
    case PRASING:
      return ShowPraise(action.intValue);
    case SFX:
      return Hub().Play_SFX(action.sfxData);
    case BOMB_REMOVE:
      // The same effect as BOMB, but here the board also removes the cell's bomb.
      PlayParticle(PARTICLEEFFECT::BOMB, cell);
      return Board().RemoveCellBomb(x, y);
    case GAMEOVER:
      return RunOutOfMoves();
    case BOMB:
      return PlayParticle(PARTICLEEFFECT::BOMB, cell);
    case BLACKSMOKE:
      return BlockCreate_Manager::SpawnSmoke(cell.node().WorldPosition());
    case BLOCKCREATE:
      return Board().CheckMissionAchivement(action.blockNum);
    case CLEAR_BASICMISSION:
      return Board().MissionClearEffectAfterMerge(x, y, action.blockNum);
    case GOLDBOXKEY:
      return Board().GoldKeyEffect(x, y);
    case ENDING:
      return EndingPopup::Open(action.position);
    // These show nothing. They are named instead of falling to a default, so that a compiler can
    // warn about a new type without a case.
    case CLEAR_LEAF:
    case CLEAR_BASICMISSION_AFTER:
      return;
  }
}

}  // namespace wc
