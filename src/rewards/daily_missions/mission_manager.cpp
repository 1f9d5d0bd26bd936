#include "rewards/daily_missions/mission_manager.h"

#include <algorithm>

#include "engine/device.h"
#include "rewards/daily_missions/daily_mission_complete_popup.h"
#include "state/hub/game_context.h"
#include "ui/button_manager.h"

namespace wc {
namespace {

constexpr char kDateSetting[] = "Mission_Date";
// In the profile: the set's day times 16, plus a bit for each paid mission and one for the all-clear.
constexpr char kPaidMissionsKey[] = "MISSIONPAID";
constexpr int kPaidBitsPerDay = 16;

// Counts a block toward an open mission, and tells whether the report completes it.
bool Advance(MissionDataFile& mission, int blockNum, int score) {
  if (score != 0) return mission.MissionProgress == 0 && mission.MissionTarget <= score;
  if (mission.MissionTarget != blockNum || mission.MissionProgressing >= mission.MissionProgress) return false;
  return ++mission.MissionProgressing == mission.MissionProgress;
}

}  // namespace

void Mission_Manager::Start() {
  const DateTime today = Today();
  const DateTime setDay = DateTime::FromStampText(Settings().GetString(kDateSetting), today.AddDays(-1));
  const bool isNewDay = today > setDay.NearestMidnight();
  LoadFromFile(isNewDay);
  setDay_ = (isNewDay ? today : setDay.NearestMidnight()).DayNumber();
  TakePaymentsFromProfile();
  SaveToFile(isNewDay ? Durability::kFlushed : Durability::kCached);
  // After the file, so that a crash in between cannot pass yesterday's missions off as today's.
  if (isNewDay) Settings().SetString(kDateSetting, today.ToStampText());
}

void Mission_Manager::CreateNewDailyMission() {
  const std::vector<MissionDataSet>& sets = GameData().missionSet;
  for (const MissionData& data : sets[Device::Get().random.Range(0, static_cast<int>(sets.size()))].missionData) {
    m_CurrentMission.push_back({.SetNum = data.set,
                                .MissionDescription = data.languageKey,
                                .MissionProgress = data.progress,
                                .MissionTarget = data.target,
                                .RewardCoin = data.reward});
  }
}

// Read on a new day too, so that a damaged file is kept before the new set is written over it.
void Mission_Manager::LoadFromFile(bool isNewDay) {
  std::optional<MissionDataFileList> stored = ReadMissionFile(Device::Get().folders.data);
  if (!stored || isNewDay) return CreateNewDailyMission();
  m_CurrentMission = std::move(stored->m_MissionData_List);
  ClearMissionCount = stored->ClearMissionCount;
  isRewardAllClear = stored->rewardAllClear;
}

// A crash between the profile's write and this file's leaves the payment in the profile alone.
void Mission_Manager::TakePaymentsFromProfile() {
  const int mark = Profile().GetExtraItem(kPaidMissionsKey);
  if (mark < 0 || mark / kPaidBitsPerDay != setDay_) return;
  for (int i = 0; i < std::ssize(m_CurrentMission); ++i) {
    MissionDataFile& mission = m_CurrentMission[i];
    if ((mark >> i & 1) == 0 || mission.isRewarded == 1) continue;
    if (mission.isCleared != 1) ++ClearMissionCount;
    mission.isRewarded = mission.isCleared = 1;
  }
  if (mark >> kDailyMissionCount & 1) isRewardAllClear = true;
}

void Mission_Manager::NotePaid(int index) const {
  const int mark = Profile().GetExtraItem(kPaidMissionsKey);
  const int paid = mark >= 0 && mark / kPaidBitsPerDay == setDay_ ? mark % kPaidBitsPerDay : 0;
  Profile().SetExtraItem(kPaidMissionsKey, setDay_ * kPaidBitsPerDay + (paid | 1 << index));
}

void Mission_Manager::SaveToFile(Durability durability) const {
  WriteMissionFile(Device::Get().folders.data, {m_CurrentMission, ClearMissionCount, isRewardAllClear}, durability);
}

void Mission_Manager::ReportMission(int blockNum, int Score) {
  for (MissionDataFile& mission : m_CurrentMission) {
    if (mission.isCleared != 1 && mission.isRewarded != 1 && Advance(mission, blockNum, Score)) Clear(mission);
  }
  isUnsaved_ = true;
}

// A turn makes several reports in one frame, and one write serves them all.
void Mission_Manager::LateUpdate() {
  if (std::exchange(isUnsaved_, false)) SaveToFile();
}

void Mission_Manager::ReportWithNotices(int blockNum, int Score) {
  OnClear = [](const MissionDataFile& mission) {
    Buttons().PopupInstantiate<DailyMissionCompletePopup>(PopupType::DAILY_MISSION_COMPLETE).Open(mission);
  };
  ReportMission(blockNum, Score);
  OnClear = nullptr;
}

void Mission_Manager::Clear(MissionDataFile& mission) {
  mission.isCleared = 1;
  ++ClearMissionCount;
  MissionMark(true);
  if (OnClear) OnClear(mission);
}

void Mission_Manager::MissionMarkCheck() { MissionMark(std::ranges::any_of(m_CurrentMission, AwaitsPayment)); }

void Mission_Manager::MissionMark(bool flag) {
  m_MissionMark->SetActive(flag);
  m_MissionMark_Mainmenu->SetActive(flag);
}

}  // namespace wc
