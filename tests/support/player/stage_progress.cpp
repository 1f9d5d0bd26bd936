/*
 * Sets up many stages at once for tests, by rewriting the game data or by filling in the profile's
 * stars.
 */
#include "support/player/stage_progress.h"

#include <nlohmann/json.hpp>

#include "platform/files.h"
#include "state/hub/game_context.h"
#include "support/common/project_paths.h"

namespace wc {

AssetChanges WithStageCount(int count) {
  using enum MapMissionType;
  constexpr MapMissionType kMissions[]{Basic, Flag, Score, Fruit, Tile, Bush};
  auto data = nlohmann::json::parse(ReadFile(SourcePath("assets/GameData.json")).value());
  auto rows = nlohmann::json::array();
  // The missions repeat after six stages, so the seventh is Basic again.
  for (int stage = 0; stage < count; ++stage)
    rows.push_back({{"missionType", kMissions[stage % std::size(kMissions)]}});
  for (const std::string theme : {"", "Hard", "Theme3"}) {
    data["MaxStage" + theme] = count;
    data["stageInfoData" + theme] = rows;
  }
  return {{"GameData.json", data.dump()}};
}

void ClearStages(int theme, int count) {
  const int current = Profile().currentTheme();
  // Scores are reached through the current theme, so it is switched for the loop and the update,
  // then put back.
  Profile().SetCurrentTheme(theme);
  for (int stage = 0; stage < count; ++stage) Profile().GetScore(stage).star = stage % kMaxStageStars + 1;
  Profile().UpdateLastOpenLevel();
  Profile().SetCurrentTheme(current);
}

}  // namespace wc
