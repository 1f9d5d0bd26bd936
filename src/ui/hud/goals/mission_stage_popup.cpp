/*
 * Runs the goal card from its opening to its removal. OnEnable writes the stage's title, music and
 * goal. A card without a shelf closes itself once its animator is in "End", while a call to Close
 * ends either card sooner. Close triggers the leaving animation, after which CloseSequence runs
 * onCloseEvent and hands the node to the button manager.
 */
#include "ui/hud/goals/mission_stage_popup.h"

#include "engine/draw/text.h"
#include "music/beat/sound_manager.h"
#include "rewards/item_store/item_store_popup.h"
#include "state/hub/data_manager.h"
#include "ui/button_manager.h"
#include "ui/hud/goals/mission_item.h"
#include "ui/main_scene/main_scene_script.h"
#include "ui/popups/popup_close.h"
#include "ui/stage_list/stage_title.h"

namespace wc {
namespace {

constexpr std::pair<MapMissionType, const char*> kGoalPhrases[]{
    {MapMissionType::Basic, "STAGE_01"}, {MapMissionType::Score, "STAGE_02"}, {MapMissionType::Flag, "STAGE_03"},
    {MapMissionType::Fruit, "STAGE_05"}, {MapMissionType::Tile, "STAGE_06"},  {MapMissionType::Bush, "STAGE_07"},
};

}  // namespace

void MissionStagePopup::OnEnable() {
  if (itembuyPopup) itembuyPopup->SetItem(ItemType::SHUFFLE);
  SetStageTitle(*stage, MainSceneScript::stageNum + 1);
  txt_music_title->Set(Sound_Manager::GetAlbumTitle(static_cast<SOUND_SET>(Hub().m_StageData.musicNumber)));
  ShowGoal();
}

void MissionStagePopup::ShowGoal() {
  const StageData& data = Hub().m_StageData;
  std::vector<StageGoal> goals = GoalsOf(data);
  // GoalsOf marks the goals of a flag stage, but the card shows its entries without the flag
  // picture.
  for (StageGoal& goal : goals) goal.isFlag = false;
  AddGoalEntries(*missionItemRoot, goals);
  missionAnimal->SetActive(!goals.empty());
  missionScore->SetActive(data.mapType == MapMissionType::Score);
  txt_mission_score->SetNumber(data.clearScore);
  // A map type that isn't in the table leaves the text as it was.
  for (const auto& [mission, phraseKey] : kGoalPhrases) {
    if (mission == data.mapType) txt_mission_text->SetPhrase(phraseKey);
  }
}

void MissionStagePopup::Start() {
  if (!itembuyPopup) StartSequence(CloseWhenRead());
}

bool MissionStagePopup::IsPlaying() const { return !animator->IsIn("End"); }

Sequence MissionStagePopup::CloseWhenRead() {
  co_await Until([this] { return !IsPlaying(); });
  Close();
}

void MissionStagePopup::Close() {
  // A tap and CloseWhenRead can both ask for the end; the first one wins, so the closing sequence
  // starts once.
  if (std::exchange(closed, true)) return;
  animator->SetTrigger("close");
  StartSequence(CloseSequence());
}

Sequence MissionStagePopup::CloseSequence() {
  co_await PopupAnimationPlayed(animator);
  // The action is taken out of the member before it runs, and an unset one is skipped.
  if (const auto action = std::exchange(onCloseEvent, nullptr)) action();
  Buttons().PopupCloseInstance(node());
}

}  // namespace wc
