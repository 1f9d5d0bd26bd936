/*
 * Pays the bonuses at the end of a game and then opens the result. A cleared stage first sends a
 * light for each move left, which raises a random block and scores as it lands; after that, as in
 * a lost classic game, every block pays once in random order. These steps run as sequences beside
 * each other, so the result waits on shared state: `moveBounsShow` in a stage, `TempAddScore` in a
 * classic game.
 */
#include <algorithm>
#include <iterator>

#include "board/controller/game_manager.h"
#include "board_view/blocks/panel_script.h"
#include "board_view/effects/block_create_manager.h"
#include "board_view/effects/particle_manager.h"
#include "engine/device.h"
#include "engine/draw/text.h"
#include "engine/motion/animator.h"
#include "state/hub/data_manager.h"
#include "ui/button_manager.h"
#include "ui/hud/goals/mission_info.h"
#include "ui/hud/stage/ui_stage_info.h"
#include "ui/main_scene/main_scene_script.h"

// stagetool reckons a stage's stars with the same timing: change its clear_bonus.cpp along with this file.

namespace wc {
namespace {

using Views = std::vector<Ref<Panel_Script>>;

constexpr float kLightSeconds = 0.5f;

// The list must not be empty, since the result is dereferenced. Both callers check that first.
Views::const_iterator PickOne(const Views& views) {
  return views.begin() + Device::Get().random.Range(0, static_cast<int>(views.size()));
}

bool CanGrow(const Ref<Panel_Script>& view) {
  return view->cellType == BlockType::Normal && view->m_BlockNum < kMoveBonusValueCap;
}

void ReceiveLight(const Ref<Panel_Script>& view) {
  Data_Manager& hub = Hub();
  // Checked again on landing: lights leave about 0.1 s apart and fly for 0.5 s, so an earlier one
  // may have raised this block to the cap meanwhile. The points are paid either way.
  if (CanGrow(view)) {
    // Must precede the upgrade, which changes the value whose layer is to be let go.
    hub.BeatSoundRemove(view->m_BlockNum);
    view->UpgradeBlock();
    view->StartAnimation(hub.m_Current_Sound_Set);
    view->rootAnimator->SetTrigger("merge");
  }
  hub.m_Particle_Manager->PlayEffect(PARTICLEEFFECT::BONUSBG, view->node().WorldPosition());
  hub.Play_SFX(SFX::COIN_SOUND);
  hub.AddScore(kPointsPerMoveLeft);
}

void SendLight(Vec2 from) {
  Views targets;
  std::ranges::copy_if(Board().panelList, std::back_inserter(targets), CanGrow);
  if (targets.empty()) return;
  const Ref<Panel_Script> view = *PickOne(targets);
  Hub().m_Particle_Manager->MoveToLight(view->node(), from, view->node().WorldPosition(), kLightSeconds,
                                        [view] { ReceiveLight(view); });
}

}  // namespace

void Data_Manager::GameOverScoreAnim() { StartSequence(GameOverSequence()); }

void Data_Manager::GameOverMoveScoreAnim() { StartSequence(GameOverMoveScoreSequence()); }

void Data_Manager::OpenResult() { StartSequence(IsStageGame() ? InvokeOpenResultStage() : InvokeOpenResult()); }

Sequence Data_Manager::GameOverSequence() {
  // The flag stays set, so a second call in the same game ends here and pays nothing.
  if (std::exchange(isScoreAnim, true)) co_return;
  CountGameOverScoreAction = 0;
  // Works on a copy, so that striking off paid blocks leaves the board's own list whole. At 0.05 s
  // each, 16 blocks take 0.8 s to start.
  for (Views unpaid = m_Game_Manager->panelList; !unpaid.empty();) {
    const auto chosen = PickOne(unpaid);
    (*chosen)->AddGameOverScore();
    unpaid.erase(chosen);
    co_await Seconds(0.05f);
  }
  co_await Until([] { return CountGameOverScoreAction == 0; });
  if (IsStageGame()) m_TopInfo_Stage->GetLastStar();
}

Sequence Data_Manager::GameOverMoveScoreSequence() {
  moveBounsShow = true;
  m_BlockCreate_Manager->ShowPraise(Praise::kBonusTime);
  Play_SFX(SFX::BONUSTIME);
  co_await Seconds(1.3f);

  MissionInfo& display = *m_TopInfo_Stage->stageMissionInfo;
  // The number shown is what remains after the move is spent: three moves left show 2, 1, 0 and
  // send three lights.
  for (int left = m_Game_Manager->GetLeftMove() - 1; left >= 0; --left) {
    display.UpdateMove(left);
    SendLight(display.moveCnt->node().WorldPosition());
    // Lifts a score below the clearing mark up to it: 4200 of 5000 gets 800. `AddScore` raises
    // `m_Score` at once, so this happens at most once.
    if (m_Score < m_StageData.clearScore) {
      AddScore(m_StageData.clearScore - m_Score);
      co_await Seconds(0.5f);
    }
    co_await Seconds(0.1f);
  }
  co_await Seconds(0.2f);

  co_await GameOverSequence();
  co_await Seconds(0.3f);
  moveBounsShow = false;
}

Sequence Data_Manager::InvokeOpenResult() {
  // `TempAddScore` is also empty before the first bonus is under way, so the check alone could
  // pass too early.
  co_await Seconds(2);
  while (!TempAddScore.empty()) co_await Seconds(0.1f);
  m_Button_Manager->PopupInstantiate(PopupType::RESULT);
}

Sequence Data_Manager::InvokeOpenResultStage() {
  // The flag is raised by the move bonus sequence, so that has to begin before this wait does, or
  // the result could open ahead of the bonuses.
  co_await Until([this] { return !moveBounsShow && m_BlockCreate_Manager->workingEffectCount <= 0; });
  co_await Seconds(0.3f);
  m_Button_Manager->PopupInstantiate(PopupType::RESULT_STAGE);
}

}  // namespace wc
