#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/files.h"

// The day's missions in the data folder.
namespace wc {

inline constexpr int kDailyMissionCount = 3;

struct MissionDataFile {
  int SetNum = 0;
  std::string MissionDescription;  // phrase key
  int MissionProgress = 0;         // blocks needed; 0 makes it a score mission
  int MissionProgressing = 0;      // blocks counted so far
  int MissionTarget = 0;           // the block value to make, or the score to reach
  int RewardCoin = 0;
  int isRewarded = 0;
  int isCleared = 0;
  int isClearInfoRewarded = 0;  // stored, never read
  int SelectedCount = 3;        // likewise

  // Whether it can be played and paid: a target that can be met, counts and flags within their range.
  bool IsSound() const;

  bool operator==(const MissionDataFile&) const = default;
};

struct MissionDataFileList {
  std::vector<MissionDataFile> m_MissionData_List;
  int ClearMissionCount = 0;
  bool rewardAllClear = false;

  bool operator==(const MissionDataFileList&) const = default;
};

std::filesystem::path MissionFilePath(const std::filesystem::path& dataFolder);

// Nothing when the file is missing or unreadable, or does not hold exactly three sound missions.
std::optional<MissionDataFileList> ReadMissionFile(const std::filesystem::path& dataFolder);

// A failure is reported on stderr and leaves the old file intact.
bool WriteMissionFile(const std::filesystem::path& dataFolder, const MissionDataFileList& missions,
                      Durability durability = Durability::kCached);

}  // namespace wc
