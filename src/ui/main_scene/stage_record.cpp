#include <map>

#include "engine/device.h"
#include "engine/scene/static_reset.h"
#include "state/hub/data_manager.h"
#include "ui/main_scene/main_scene_script.h"

namespace wc {
namespace {

std::map<std::string, ScoreData> trialRecords;  // by file
const StaticReset resetTrials([] { trialRecords.clear(); });

}  // namespace

bool MainSceneScript::IsTrial() {
  if (stageFilename.empty()) return false;
  const std::filesystem::path themesOwn = Device::Get().folders.assets / StageKey(Profile().currentTheme(), stageNum);
  std::error_code missing;
  return stageNum >= Data_Manager::StageCount() || !std::filesystem::equivalent(stageFilename, themesOwn, missing);
}

ScoreData& MainSceneScript::StageRecord() {
  if (!IsTrial()) return Profile().GetScore(stageNum);
  // With all its stars won already, a clear pays nothing. Failures still ease the stage, as they would for a player.
  return trialRecords.try_emplace(stageFilename, ScoreData{.id = stageNum, .star = kMaxStageStars}).first->second;
}

}  // namespace wc
