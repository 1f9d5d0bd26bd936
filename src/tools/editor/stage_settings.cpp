/*
 * Converts between the text in the settings fields and the numbers of StageData. Load fills the
 * fields and WriteTo puts them back, with Shown and Saved as counterparts, so an empty field
 * stands for an agreed blank value.
 */
#include "tools/editor/stage_settings.h"

#include <charconv>

#include "board/rules/block_value.h"

namespace wc {
namespace {

constexpr int kExtraMovesPerLevel = 10;

// Both directions must use the same blank, as creationLimit does with 1. Text that is no integer
// is also saved as the blank.
std::string Shown(int value, int blank = 0) { return value == blank ? "" : std::to_string(value); }
int Saved(const std::string& text, int blank = 0) { return ParseInteger(text).value_or(blank); }

}  // namespace

std::optional<int> ParseInteger(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  // The whole text has to be used up: "12a", " 12", "" and values beyond int give nullopt, while
  // "-3" gives -3.
  return error == std::errc{} && end == text.end() ? std::optional(value) : std::nullopt;
}

std::optional<ConditionClearData> ConditionClear::GetClearData() const {
  if (Saved(count) < 1 || !IsTargetValue(blockID)) return std::nullopt;
  return ConditionClearData{blockID, Saved(count)};
}

void StageSettings::OnHardMoveLimitChanged() {
  // An empty hard limit counts as 0, and 20 gives 30 at level 1. The wider type keeps the sums
  // from overflowing.
  const long long hard = Saved(moveLimit[0]);
  for (int level = 1; level < kLevelCount; ++level)
    moveLimit[level] = std::to_string(hard + level * kExtraMovesPerLevel);
}

void StageSettings::SetMissionMapType(MapMissionType type) {
  using enum MapMissionType;
  // Folded types are not restored on writing: a stage loaded as Triple is written as Score, and
  // Classic as Basic.
  if (type == Double || type == Triple) type = Score;
  curMapMissionType = type == Bomb || type == Classic ? Basic : type;
}

void StageSettings::Reset() {
  // Has to be read before the assignment replaces moveLimit.
  const bool hadHardLimit = !moveLimit[0].empty();
  *this = {};
  if (hadHardLimit) OnHardMoveLimitChanged();
}

void StageSettings::Load(const StageData& stage) {
  *this = {};
  SetMissionMapType(stage.mapType);
  for (std::size_t row = 0; row < conditions.size() && row < stage.conditionClears.size(); ++row) {
    const ConditionClearData& goal = stage.conditionClears[row];
    conditions[row] = {IsTargetValue(goal.blockID) ? goal.blockID : 0, Shown(goal.count)};
  }
  for (int level = 0; level < kLevelCount; ++level) {
    moveLimit[level] = Shown(stage.moveLimitArray[level]);
    // A 0 in the stage keeps the default in this field instead of blanking it.
    if (stage.creationLimitTable[level] != 0) creationLimitTable[level] = Shown(stage.creationLimitTable[level]);
  }
  clearStar3 = Shown(stage.clearStar3);
  clearStar2 = Shown(stage.clearStar2);
  clearScore = Shown(stage.clearScore);
  creationLimit = Shown(stage.creationLimit, 1);
  musicNumber = Shown(stage.musicNumber);
  itemLimit_Hammer = stage.itemLimit_Hammer;
  itemLimit_Shuffle = stage.itemLimit_Shuffle;
  itemLimit_AddMove = stage.itemLimit_AddMove;
  bonusBox = stage.bonusBox;
  memo = stage.memo;
  tutorialName = stage.tutorialPrefabName;
}

void StageSettings::WriteTo(StageData& stage) const {
  stage.mapType = curMapMissionType;
  for (const ConditionClear& row : conditions) {
    // An incomplete row becomes a default entry, so later rows keep their positions. Rows are
    // appended, so the stage should arrive without any.
    stage.conditionClears.push_back(row.GetClearData().value_or(ConditionClearData{}));
  }
  for (int level = 0; level < kLevelCount; ++level) {
    stage.moveLimitArray[level] = Saved(moveLimit[level]);
    stage.creationLimitTable[level] = Saved(creationLimitTable[level]);
  }
  stage.clearStar3 = Saved(clearStar3);
  stage.clearStar2 = Saved(clearStar2);
  stage.clearScore = Saved(clearScore);
  stage.creationLimit = Saved(creationLimit, 1);
  stage.musicNumber = Saved(musicNumber);
  stage.itemLimit_Hammer = itemLimit_Hammer;
  stage.itemLimit_Shuffle = itemLimit_Shuffle;
  stage.itemLimit_AddMove = itemLimit_AddMove;
  stage.bonusBox = bonusBox;
  stage.memo = memo;
  stage.tutorialPrefabName = tutorialName;
}

}  // namespace wc
