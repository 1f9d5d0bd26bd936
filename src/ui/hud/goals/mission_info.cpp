/*
 * Keeps the stage display's moves, score and goal entries current. OnEnable builds the entries
 * from the hub's stage data, and the update methods then pass counts to an entry found by index or
 * by block number. Both lookups give null on a miss, which the updates ignore and the position
 * getters replace with the first entry or the box.
 */
#include "ui/hud/goals/mission_info.h"

#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "state/hub/data_manager.h"
#include "ui/hud/goals/mission_item.h"
#include "ui/main_scene/main_scene_script.h"

namespace wc {

void MissionInfo::OnEnable() {
  const StageData& stage = Hub().m_StageData;
  // AddGoalEntries destroys the row's earlier entries, so the list has to take its result at once.
  missionItemList = AddGoalEntries(*missionItemRoot, GoalsOf(stage));
  missionAnimal->SetActive(!missionItemList.empty());
  missionScore->SetActive(stage.mapType == MapMissionType::Score);
  txtMissionScroe->SetNumber(stage.clearScore);
  UpdateMove(stage.moveLimitArray[Hub().stageLevel]);
}

void MissionInfo::UpdateMove(int cnt) {
  if (MainSceneScript::mode == GameMode::Stage) moveCnt->SetNumber(cnt);
}

void MissionInfo::UpdateScore(int cnt) {
  scoreCnt->SetNumber(cnt);
  const int clearScore = Hub().m_StageData.clearScore;
  // With 300 points of 1000 this reads "300/1000". Without a clear score the text stays as
  // OnEnable left it.
  if (clearScore >= 1) txtMissionScroe->Set(fmt::format("{}/{}", cnt, clearScore));
}

Vec2 MissionInfo::GetMissionIndexPosition(int idx) const { return PositionOf(EntryAt(idx)); }

Vec2 MissionInfo::GetMissionPosition(int blockNum) const { return PositionOf(EntryOf(blockNum)); }

void MissionInfo::UpdateMissionSingle() {
  if (MissionItem* entry = EntryAt(0)) entry->UpdateCount(entry->lastCount - 1);
}

void MissionInfo::UpdateMissionSingle(int leftCount) {
  if (MissionItem* entry = EntryAt(0)) entry->UpdateCount(leftCount);
}

void MissionInfo::UpdateMission(int blockNum) {
  if (MissionItem* entry = EntryOf(blockNum)) entry->UpdateCount(entry->lastCount - 1);
}

void MissionInfo::UpdateMission(int blockNum, int leftCount) {
  if (MissionItem* entry = EntryOf(blockNum)) entry->UpdateCount(leftCount);
}

MissionItem* MissionInfo::EntryAt(int idx) const {
  // The signed size makes index 0 of an empty list give null. Only the upper end is tested, so
  // `idx` has to be 0 or more.
  return idx < std::ssize(missionItemList) ? missionItemList[idx].get() : nullptr;
}

MissionItem* MissionInfo::EntryOf(int blockNum) const {
  for (const Ref<MissionItem>& entry : missionItemList) {
    if (entry->blockNum == blockNum) return entry.get();
  }
  return nullptr;
}

Vec2 MissionInfo::PositionOf(const MissionItem* entry) const {
  if (!entry) entry = EntryAt(0);
  return (entry ? entry->missionIcon->node() : *missionItemRoot).WorldPosition();
}

}  // namespace wc
