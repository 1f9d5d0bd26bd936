/*
 * Fills the popup of a lost stage when it opens, and leads on to the home screen or to another
 * try. The stage data supplies the goals, and the running board supplies what is left of them.
 * Both answers first ask `TakesAnswer`, which refuses while a scene is loading or the popup is not
 * at rest.
 */
#include "rewards/last_chance/failed_popup.h"

#include "board/controller/game_manager.h"
#include "engine/draw/text.h"
#include "rewards/last_chance/loss.h"
#include "state/hub/data_manager.h"
#include "ui/button_manager.h"
#include "ui/hud/goals/mission_item.h"
#include "ui/hud/stage/ui_stage_info.h"
#include "ui/main_scene/main_scene_script.h"
#include "ui/popups/popup_close.h"
#include "ui/stage_list/stage_title.h"

namespace wc {

void FailedPopup::OnEnable() {
  // `stageNum` counts from zero and the title from one, so 0 is shown as stage 1.
  SetStageTitle(*stage, MainSceneScript::stageNum + 1);
  if (const std::optional<Loss> loss = CurrentLoss()) reason->SetPhrase(loss->reasonKey);

  const StageData& data = Hub().m_StageData;
  std::vector<StageGoal> goals = GoalsOf(data);
  // The goals are a local list, so replacing each count with what is left does not touch the stage
  // data.
  for (StageGoal& goal : goals) goal.count = Board().currentSimulator->GetLeftMissionCount(goal.blockNum);
  AddGoalEntries(*goalsLeft, goals);
  goalCaption->SetPhrase(data.mapType == MapMissionType::Score ? "HUD_SCORE" : "FAILED_LEFT");
  scoreGoal->node().parent()->SetActive(data.mapType == MapMissionType::Score);
  scoreGoal->Set(fmt::format("{}/{}", Hub().m_Score, data.clearScore));
}

void FailedPopup::GotoMain() {
  if (!TakesAnswer()) return;
  Data_Manager::GA_Event_Common("FlowInGame", "Failure", "HOME");
  Buttons().Button_HomeFromGame();
}

void FailedPopup::GotoRetry() {
  if (!TakesAnswer()) return;
  Data_Manager::GA_Event_Common("FlowInGame", "Failure", "RETRY");
  Buttons().Button_RetryFromGame();
}

bool FailedPopup::TakesAnswer() const { return !Data_Manager::isSceneLoading && node().Get<PopupClose>()->IsAtRest(); }

}  // namespace wc
