/*
 * Reads and writes the day's missions as one record file and accepts a list only as a whole. A
 * read turns the stored value from ReadRecordFile into a MissionDataFileList, then checks the
 * list's size, its clear count and each mission's IsSound. The writer converts the other way and
 * makes none of these checks, so a list has to meet them already if it is to be read back.
 */
#include "state/records/mission_file.h"

#include <algorithm>

#include "base/log.h"
#include "board/rules/block_value.h"
#include "state/nrbf/binding.h"
#include "state/records/record_file.h"

namespace wc {
namespace nrbf {

WC_STORED_RECORD(MissionDataFile, "MissionDataFile", WC_FIELD(SetNum), WC_FIELD(MissionDescription),
                 WC_FIELD(MissionProgress), WC_FIELD(MissionProgressing), WC_FIELD(MissionTarget), WC_FIELD(RewardCoin),
                 WC_FIELD(isRewarded), WC_FIELD(isCleared), WC_FIELD(isClearInfoRewarded), WC_FIELD(SelectedCount));

WC_STORED_RECORD(MissionDataFileList, "MissionDataFileList", WC_FIELD(m_MissionData_List), WC_FIELD(ClearMissionCount),
                 WC_FIELD(rewardAllClear));

}  // namespace nrbf
namespace {

constexpr int kMaxReward = 1'000'000;

bool Within(int value, int last) { return value >= 0 && value <= last; }

}  // namespace

bool MissionDataFile::IsSound() const {
  const bool canBeMet = MissionProgress == 0 ? MissionTarget > 0 : IsBlockValue(MissionTarget);
  // The count may not pass what is needed: with MissionProgress at 5, counts of 0 to 5 are
  // accepted and 6 is not. A score mission has 0 there, so its count must be 0 too.
  return canBeMet && !MissionDescription.empty() && Within(MissionProgressing, MissionProgress) &&
         Within(RewardCoin, kMaxReward) && Within(isCleared, 1) && Within(isRewarded, 1);
}

const nrbf::Type& MissionListType() { return nrbf::TypeOf<MissionDataFileList>(); }

std::filesystem::path MissionFilePath(const std::filesystem::path& dataFolder) { return dataFolder / "MS.bin"; }

std::optional<MissionDataFileList> ReadMissionFile(const std::filesystem::path& dataFolder) {
  const auto stored = ReadRecordFile(MissionFilePath(dataFolder), MissionListType());
  if (!stored) return {};
  auto list = nrbf::FromValue<MissionDataFileList>(*stored);
  // One unsound mission rejects the whole list, so the caller gets all three or nothing.
  if (list.m_MissionData_List.size() == kDailyMissionCount && Within(list.ClearMissionCount, kDailyMissionCount) &&
      std::ranges::all_of(list.m_MissionData_List, &MissionDataFile::IsSound)) {
    return list;
  }
  Log(MissionFilePath(dataFolder).string() + ": not three sound missions");
  return {};
}

bool WriteMissionFile(const std::filesystem::path& dataFolder, const MissionDataFileList& missions,
                      Durability durability) {
  return WriteRecordFile(MissionFilePath(dataFolder), MissionListType(), nrbf::ToValue(missions), durability);
}

}  // namespace wc
