#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/records/tables/game_data.h"

namespace wc {

inline constexpr int kSnapshotSlotCount = 3;
inline constexpr int kDailyRewardDays = 7;
inline constexpr int kMaxStageStars = 3;

// For each music layer, how many blocks on the board sing it.
using LayerCounts = std::array<int, kMusicLayerCount>;

// The results of one stage.
struct ScoreData {
  int id = 0;     // the stage's index in its theme, from 0
  int score = 0;  // the best in a clear
  int star = 0;
  int failCount = 0;
  int clearCount = 0;
  int playCount = 0;
  std::array<int, kItemTypeCount> itemUseCount{};
  int64_t totalPlayTime = 0;  // seconds
  int64_t clearPlayTime = 0;

  bool operator==(const ScoreData&) const = default;
};

// A music snapshot. Without `bgmData` its slot counts as empty.
struct MyBGMSlotData {
  int musicSet = 0;
  std::optional<LayerCounts> bgmData;

  bool operator==(const MyBGMSlotData&) const = default;
};

struct ExtraItem {
  std::string key;
  int value = 0;

  bool operator==(const ExtraItem&) const = default;
};

// The progress of one set of the music collection.
struct MusicCollectionDataStatus {
  int set = 0;
  bool isReward = false;                // the set's gold has been paid
  std::vector<std::string> clearIndex;  // the keys of its pieces, in the order collected

  bool CheckClear(std::string_view key) const;
  void SetClear(const std::string& key);
  bool CheckAllClear(const MusicCollectionDataSet& dataSet) const;

  bool operator==(const MusicCollectionDataStatus&) const = default;
};

// What the profile stores, in the order of its file. Dates are stamps (see DateTime). The lists are deques, so that a
// reference to an entry stays good while others are added.
struct ProfileRecord {
  int coin = 0;
  int totalStar = 0;
  int usedStar = 0;  // spent on random boxes
  // Per theme, the highest stage id with a star, or -1. The "play" levels are stored and never used.
  int lastOpenLevel = 0;
  int lastPlayLevel = 0;
  int lastHOpenLevel = 0;
  int lastHPlayLevel = 0;
  int lastT3OpenLevel = 0;
  int lastT3PlayLevel = 0;
  int dailyRewardTime = 0;  // the day of the next claim, 0 to 6
  int64_t lastDailyRewardDate = 0;
  int64_t lastDailyRewardDoubleDate = 0;
  std::array<std::optional<MyBGMSlotData>, kSnapshotSlotCount> slots;
  int selectedBgm = -1;  // the slot that plays as menu music, or -1
  std::vector<std::string> musicItem;
  std::deque<MusicCollectionDataStatus> musicCollectionStatus;
  std::deque<ScoreData> scoreList;
  std::deque<ScoreData> hardscoreList;
  std::deque<ScoreData> theme3List;
  std::deque<ExtraItem> extraList;
  std::array<int, 20> itemCount{};  // by ItemType
  std::array<int, 64> numCell{};    // blocks that appeared in classic games, by value slot
  int64_t lastCreateTime = 0;

  bool operator==(const ProfileRecord&) const = default;
};

}  // namespace wc
