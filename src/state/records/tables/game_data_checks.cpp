/*
 * Goes through the parsed tables one after another and throws at the first broken rule, with a
 * message that opens with the faulty row or table. A fault therefore hides those behind it, and
 * nothing is repaired. The order within the checks matters where one rule makes the next one
 * possible to test.
 */
#include "state/records/tables/game_data_checks.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <set>
#include <stdexcept>

#include "state/records/mission_file.h"
#include "state/records/tables/game_data.h"

namespace wc {
namespace {

// Looking up an absent key in GameSettingDict ends the program, so a key listed here fails at
// loading instead, with its name. The three MUSIC keys are those that MusicPieceKey returns.
constexpr std::string_view kRequiredSettings[] = {
    "GOLD_START",    "GOLD_CONTINUE",  "GOLD_CONTINUE_SALE", "CONTINUE_ADD_MOVE", "CONTINUE_ADD_TIMEBOMB",
    "ITEM_ADD_MOVE", "ITEM_SHUFFLE",   "ITEM_C_DEL_2",       "ITEM_C_DEL_4",      "ITEM_MOVE",
    "ITEM_REMOVE",   "GOLD_BOX",       "GOLD_DAILY_01",      "GOLD_DAILY_02",     "GOLD_DAILY_03",
    "GOLD_DAILY_04", "GOLD_DAILY_05",  "GOLD_DAILY_06",      "GOLD_DAILY_07",     "GOLD_STAR_10",
    "GOLD_STAR_50",  "MUSIC_02_PIECE", "MUSIC_03_PIECE",     "MUSIC_06_PIECE",    "DAILY_MISSION_REWARD"};

// The fault texts spell out this number and the next as words, so a change here must be made there
// too.
constexpr size_t kSuperBlockCount = 12;
constexpr size_t kPiecesShown = 4;

// The arguments are evaluated even when the check holds, so they must be valid to compute for a
// sound row as well.
void Require(bool holds, std::string_view row, std::string_view fault) {
  if (!holds) throw std::runtime_error(fmt::format("{}: {}", row, fault));
}

void CheckSettings(const GameDataObject& data) {
  GameSettingDict settings;
  // Both lists must have the same length, as Parse fills them in pairs; the values are indexed
  // without a bounds check.
  for (size_t i = 0; i < data.gameSettingKey.size(); ++i) {
    const std::string row = "gameSettings " + data.gameSettingKey[i];
    // Add doubles as the test for repeats, since it returns false for a key that is already there.
    Require(settings.Add(data.gameSettingKey[i], data.gameSettingValue[i]), row, "is given twice");
    Require(data.gameSettingValue[i] >= 0, row, "is negative");
  }
  for (std::string_view key : kRequiredSettings) {
    Require(settings.Contains(key), fmt::format("gameSettings {}", key), "is missing");
  }
  // The size is tested first because ranges::min needs at least one element. More than twelve
  // goals are allowed, and the extra ones must be above 0 too.
  Require(data.hiddenCellTable.size() >= kSuperBlockCount && std::ranges::min(data.hiddenCellTable) > 0,
          "hiddenCellTable", "needs twelve goals above 0");
}

void CheckMissions(const std::vector<MissionDataSet>& days) {
  Require(!days.empty(), "missionSet", "is empty");
  for (size_t i = 0; i < days.size(); ++i) {
    const std::string row = fmt::format("missionSet[{}]", i);
    Require(days[i].missionData.size() == kDailyMissionCount, row, "needs exactly three missions");
    for (const MissionData& mission : days[i].missionData) {
      // The row is put into the form of a drawn mission so that IsSound decides here as well,
      // without a second copy of its rules.
      const MissionDataFile drawn{.MissionDescription = mission.languageKey,
                                  .MissionProgress = mission.progress,
                                  .MissionTarget = mission.target,
                                  .RewardCoin = mission.reward};
      Require(drawn.IsSound(), row, "has a mission without a text, a target that can be met or a sound reward");
    }
  }
}

void CheckTutorials(const std::vector<TutorialData>& tutorials) {
  for (size_t i = 0; i < tutorials.size(); ++i) {
    Require(!tutorials[i].prefabName.empty(), fmt::format("tutorialData[{}]", i), "names no tutorial");
  }
}

void CheckCollection(const std::vector<MusicCollectionDataSet>& sets) {
  std::set<int> numbers;
  // Lives outside the loop, so a key must be unique across all sets and not just within its own.
  // The views point into `sets`, which outlives them.
  std::set<std::string_view> keys;
  for (const MusicCollectionDataSet& set : sets) {
    const std::string row = fmt::format("musicCollection set {}", set.set);
    Require(numbers.insert(set.set).second, row, "is given twice");
    Require(set.reward >= 0, row, "has a negative reward");
    Require(set.missionData.size() >= kPiecesShown, row, "needs at least four pieces");
    for (const MusicCollectionData& piece : set.missionData) {
      const std::string pieceRow = fmt::format("musicCollection piece \"{}\"", piece.key);
      Require(!piece.key.empty() && keys.insert(piece.key).second, pieceRow, "needs a key of its own");
      Require(piece.musicIdx >= 1 && piece.musicIdx <= kMusicSetCount, pieceRow, "musicIdx must be 1 to 11");
    }
  }
}

// Music pieces do not count: they leave the draw once their set is complete.
void CheckChest(const std::vector<RandomBoxTable>& prizes, int RandomBoxTable::*ratio, std::string_view ratioName) {
  // In 64 bits the sum cannot wrap before it is tested: two weights of 1,500,000,000 make
  // 3,000,000,000, above the 2,147,483,647 that an int holds.
  int64_t total = 0;
  bool canDraw = false;
  for (const RandomBoxTable& prize : prizes) {
    total += prize.*ratio;
    canDraw |= prize.*ratio > 0 && !prize.MusicPieceKey();
  }
  const std::string column = fmt::format("randomBoxData {}", ratioName);
  Require(canDraw, column, "leaves its chest nothing to draw");
  Require(total <= std::numeric_limits<int>::max(), column, "adds up to too much");
}

void CheckPrizes(const std::vector<RandomBoxTable>& prizes) {
  for (size_t i = 0; i < prizes.size(); ++i) {
    const RandomBoxTable& prize = prizes[i];
    const std::string row = fmt::format("randomBoxData[{}] \"{}\"", i, prize.value);
    // An amount of 0 passes, because the test is whether Gold() has a value and not what it is.
    Require(prize.Item() || prize.MusicPieceKey() || prize.Gold(), row, "is no item, music piece or number");
    // Comparing the two truths catches both faults: gold with a name, and an item or music piece
    // without one.
    Require(prize.item_name.empty() == prize.Gold().has_value(), row, "item_name must be empty for gold alone");
    // Has to precede CheckChest, where a weight of -10 could vanish in a total that still looks
    // right.
    Require(std::min({prize.ratio_normal, prize.ratio_second, prize.ratio_third}) >= 0, row, "has a negative ratio");
  }
  CheckChest(prizes, &RandomBoxTable::ratio_normal, "ratio_normal");
  CheckChest(prizes, &RandomBoxTable::ratio_second, "ratio_second");
  CheckChest(prizes, &RandomBoxTable::ratio_third, "ratio_third");
}

void CheckStages(const std::vector<StageInfoData>& stages, int count, std::string_view table) {
  // The signed size makes a negative count fail instead of turning into a huge unsigned number. A
  // count of 0 with no rows passes.
  Require(std::ssize(stages) == count, table, fmt::format("has {} rows for {} stages", stages.size(), count));
  for (size_t i = 0; i < stages.size(); ++i) {
    // Stage missions are numbered from 0 up to, but not including, Classic.
    Require(stages[i].missionType >= 0 && stages[i].missionType < static_cast<int>(MapMissionType::Classic),
            fmt::format("{}[{}]", table, i), "is no mission of a stage");
  }
}

}  // namespace

void CheckGameData(const GameDataObject& data) {
  CheckSettings(data);
  CheckMissions(data.missionSet);
  CheckTutorials(data.tutorialData);
  CheckCollection(data.musicCollectionDataSet);
  CheckPrizes(data.randomBoxData);
  CheckStages(data.stageInfoData, data.MaxStage, "stageInfoData");
  CheckStages(data.stageInfoDataHard, data.MaxStageHard, "stageInfoDataHard");
  CheckStages(data.stageInfoDataTheme3, data.MaxStageTheme3, "stageInfoDataTheme3");
}

}  // namespace wc
