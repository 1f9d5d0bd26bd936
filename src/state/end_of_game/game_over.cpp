#include "board/controller/game_manager.h"
#include "board/input/touch_manager.h"
#include "state/hub/data_manager.h"
#include "ui/button_manager.h"
#include "ui/main_scene/main_scene_script.h"
#include "ui/popups/popup_helper.h"

namespace wc {
namespace {

constexpr int kMostContinuesBeforeAnOffer = 10;

// A stuck board is freed by taking blocks off it, which always leaves one.
bool CanOfferContinue() {
  if (Board().IsStageCellFull()) return Board().currentSimulator->deleteCountCell() > 1;
  return Hub().m_Continue_Count <= kMostContinuesBeforeAnOffer;
}

}  // namespace

void Data_Manager::GameOver() {
  if (std::exchange(isGameOver, true)) return;
  m_Touch_Manager->drag_Direction = DRAG_DIRECTION::NONE;
  if (IsStageGame()) {
    ScoreData& record = MainSceneScript::StageRecord();
    ++record.failCount;
    Profile().Save();
    GA_Event_Fail(record);
    GA_Event_EndItem(m_itemUseCount, m_ContinueGold_Count);
  }
  StartSequence(GameOverText());
}

Sequence Data_Manager::GameOverText() {
  Play_SFX(SFX::GAMEOVER);
  // A menu opened during the last slide would take the state that the offer's buttons need.
  const SequenceHandle closing = StartSequence(PopupHelper::CloseAll());
  co_await Seconds(0.5f);
  co_await Until([&closing] { return !closing.IsRunning(); });
  state = MENU_STATE::CONTINUE;

  if (CanOfferContinue()) {
    m_Button_Manager->PopupInstantiate(PopupType::LASTCHANCE);
  } else if (IsStageGame()) {
    RecordStagePlayTime();
    m_Button_Manager->PopupInstantiate(PopupType::STAGE_FAILED);
  } else {
    GameOverScoreAnim();
    OpenResult();
  }
}

}  // namespace wc
