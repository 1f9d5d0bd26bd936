#pragma once

#include <array>
#include <optional>
#include <string>

#include "board/rules/stage/stage_data.h"

namespace wc {

// The integer that the whole text spells, if it does.
std::optional<int> ParseInteger(std::string_view text);

// One row of a Basic mission's goals.
struct ConditionClear {
  int blockID = 0;  // 0: the row's first option, which is no block
  std::string count;

  std::optional<ConditionClearData> GetClearData() const;
};

// The settings panel as the designer sees it. Number fields are texts, because an empty one has a meaning of its own.
struct StageSettings {
  using ByDifficulty = std::array<std::string, kLevelCount>;  // hard, normal, easy

  MapMissionType curMapMissionType = MapMissionType::Basic;
  std::array<ConditionClear, 3> conditions;
  ByDifficulty moveLimit;
  std::string clearStar3, clearStar2, clearScore;
  std::string creationLimit;
  ByDifficulty creationLimitTable{"1", "2", "3"};
  std::string musicNumber;
  bool itemLimit_Hammer = false;
  bool itemLimit_Shuffle = false;
  bool itemLimit_AddMove = false;
  bool bonusBox = false;
  std::string memo;
  std::string tutorialName;

  // To be called at every change of the hard move limit: normal gets 10 more moves and easy 20.
  void OnHardMoveLimitChanged();
  // Picks the one of the panel's six missions that stands for the type.
  void SetMissionMapType(MapMissionType type);

  void Reset();
  void Load(const StageData& stage);
  void WriteTo(StageData& stage) const;
};

}  // namespace wc
