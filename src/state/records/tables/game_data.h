#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/rules/board_types.h"

// The tunable numbers and fixed tables of the game, as authored in assets/GameData.json.
namespace wc {

inline constexpr int kThemeCount = 3;
inline constexpr int kMusicLayerCount = 12;

struct MissionData {
  int set = 0;
  std::string languageKey;  // phrase with {0} the target and {1} the progress
  int progress = 0;         // blocks of the target value to make; 0 for a score mission
  int target = 0;           // the block value, or the score to reach
  int reward = 0;
};

// The missions of one day.
struct MissionDataSet {
  int set = 0;
  std::vector<MissionData> missionData;
};

struct TutorialData {
  int stagenum = 0;  // -n shows it at the start of the n-th new classic game
  std::string prefabName;
};

struct MusicCollectionData {
  std::string key;          // stored in the profile once collected
  std::string languageKey;  // that of a set's first piece describes the set
  int collectionSet = 0;
  int musicIdx = 0;  // the music set that must be playing, counted from 1
  std::string iconName;
  std::array<bool, kMusicLayerCount> collectionData{};  // which layers must sound; the others must be silent
};

struct MusicCollectionDataSet {
  int set = 0;
  int reward = 0;
  std::vector<MusicCollectionData> missionData;
};

struct StageInfoData {
  int missionType = 0;  // a MapMissionType
};

// One prize of the random boxes: an item, a music piece or gold.
struct RandomBoxTable {
  std::string value;
  std::string item_name;  // phrase key; empty for gold
  std::string icon_name;
  int ratio_normal = 0;  // the draw weights in the three chests
  int ratio_second = 0;
  int ratio_third = 0;
  std::string script;  // phrase key of the description
  bool isDouble = false;

  // What `value` grants. In a loaded table exactly one of the three is present.
  std::optional<ItemType> Item() const;
  std::optional<std::string_view> MusicPieceKey() const;  // names both the profile's counter and its game setting
  std::optional<int> Gold() const;

  RandomBoxTable ToClone() const;
};

class GameSettingDict {
 public:
  // False when the key is there already.
  bool Add(const std::string& key, int value) { return values_.emplace(key, value).second; }
  bool Contains(std::string_view key) const { return values_.contains(key); }

  // Asking for a key that the asset lacks is a fault in the code, and ends the program.
  int operator[](std::string_view key) const;

 private:
  std::map<std::string, int, std::less<>> values_;
};

struct GameDataObject {
  // Reads and checks the asset's text. Throws std::runtime_error with one line that names the faulty row.
  static GameDataObject Parse(std::string_view json);

  GameSettingDict GetDictionary() const;

  std::vector<MissionDataSet> missionSet;
  std::vector<TutorialData> tutorialData;
  std::vector<MusicCollectionDataSet> musicCollectionDataSet;
  std::vector<int> hiddenCellTable;  // by value slot: blocks to make in classic games before the animal turns super
  std::vector<std::string> gameSettingKey;
  std::vector<int> gameSettingValue;
  std::vector<StageInfoData> stageInfoData;
  std::vector<StageInfoData> stageInfoDataHard;
  std::vector<StageInfoData> stageInfoDataTheme3;
  std::vector<RandomBoxTable> randomBoxData;
  int MaxStage = 0;
  int MaxStageHard = 0;
  int MaxStageTheme3 = 0;
};

}  // namespace wc
