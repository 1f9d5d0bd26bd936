/*
 * Collects the faults of stage files in two rounds. CheckFile first examines each file alone, in
 * parallel, and keeps the stage if it loads. CheckRepeats and CheckThemes then compare the kept
 * stages with one another, so they must wait until the first round is over.
 */
#include "stagetool/check/check.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <utility>

#include "board/rules/stage/stage_assets.h"
#include "board/rules/stage/stage_json.h"
#include "board/rules/stage/stage_validation.h"
#include "stagetool/check/design_faults.h"
#include "stagetool/check/layout.h"

namespace wc {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

constexpr int kOpeningStages = 10;
constexpr int kStagesPerTheme = 210;
constexpr int kLongestMissionRun = 3;

struct Checked {
  fs::path file;
  std::optional<StageData> stage;  // when a board can be built from it
  Lines faults;
};

// A draft with faults still has its numbers and spawn groups checked, so one run reports more than
// the first obstacle. It leaves `checked.stage` empty, which keeps it out of the later
// comparisons. `faults` belongs to the caller so that those found before a StageError are not
// lost.
void FindFaults(Checked& checked, const SpawnTables& tables, Faults& faults) {
  const std::string name = checked.file.string(), text = ReadStageText(checked.file);
  const StageData draft = ParseStageDraft(text, name);
  faults = FindStageFaults(draft);
  const bool loads = faults.empty();
  const PlayableStage stage{loads ? ParseStage(text, name) : draft, tables};
  const Faults groupFaults = FindSpawnGroupFaults(stage.data, *tables);
  faults.insert(faults.end(), groupFaults.begin(), groupFaults.end());
  CheckNumbers(stage.data, faults);
  if (!loads) return;

  checked.stage = stage.data;
  CheckPieces(stage.data, faults);
  CheckGoals(stage, faults);
  if (groupFaults.empty()) CheckByPlaying(stage, faults);
}

Checked CheckFile(const fs::path& file, const SpawnTables& tables) {
  Checked checked{file};
  Faults faults;
  try {
    FindFaults(checked, tables, faults);
  } catch (const StageError& error) {
    checked.faults.push_back(error.what());
  }
  for (const StageFault& fault : faults) checked.faults.push_back(fault.In(file.string()).what());
  return checked;
}

void CheckRepeats(const std::vector<Checked>& files, Lines& faults) {
  std::map<std::string, fs::path> firstWith;
  for (const auto& [file, stage, _] : files) {
    // Plain boards may repeat within the opening stages; a file without a number counts as 0 and
    // is excused likewise.
    if (!stage || (IsPlainBoard(*stage) && StageNumber(file).value_or(0) <= kOpeningStages)) continue;
    // emplace keeps the first file, so a second and a third copy both name the same original.
    const auto [first, isNew] = firstWith.emplace(LayoutKey(*stage), file);
    if (!isNew)
      faults.push_back(fmt::format("{}: stages: repeats the layout of {}", file.string(), first->second.string()));
  }
}

using Theme = std::map<int, const StageData*>;  // by stage number

void CheckTheme(const std::string& folder, const Theme& theme, Lines& faults) {
  using enum MapMissionType;
  const auto count = [&](auto StageData::*field, auto value) {
    return std::ranges::count_if(theme, [&](const auto& entry) { return entry.second->*field == value; });
  };
  for (MapMissionType mission : {Basic, Flag, Score, Fruit, Tile, Bush}) {
    // Multiplying avoids rounding: of 210 stages, 21 are enough and 20 are not.
    if (count(&StageData::mapType, mission) * 10 >= std::ssize(theme)) continue;
    faults.push_back(
        fmt::format("{}: mapType: under a tenth of the stages are {} missions", folder, MissionName(mission)));
  }
  for (int side = kMinBoardSide; side <= kMaxBoardSide; ++side) {
    if (count(&StageData::mapSize, MapSizeOf(side)) > 0) continue;
    faults.push_back(fmt::format("{0}: mapSize: no stage is {1}x{1}", folder, side));
  }
  for (int song = 0; song < kMusicSetCount; ++song) {
    if (count(&StageData::musicNumber, song) > 0) continue;
    faults.push_back(fmt::format("{}: musicNumber: no stage plays song {}", folder, song));
  }

  int run = 0;
  MapMissionType last = Classic;
  for (const auto& [number, stage] : theme) {
    // exchange returns the previous mission while storing the current one, so `last` already names
    // the current mission in the message below. The run starts at 1 for the first stage whatever
    // its type.
    run = std::exchange(last, stage->mapType) == stage->mapType ? run + 1 : 1;
    // Testing for exactly 4 reports a longer run once, not again at its fifth stage.
    if (run != kLongestMissionRun + 1) continue;
    faults.push_back(
        fmt::format("{}/{}.json: mapType: the fourth {} mission running", folder, number, MissionName(last)));
  }
}

void CheckThemes(const std::vector<Checked>& files, Lines& faults) {
  std::map<std::string, Theme> themes;
  for (const auto& [file, stage, _] : files) {
    // The themes point into `files`, which must not change while they are in use.
    if (stage && StageNumber(file)) themes[file.parent_path().string()][*StageNumber(file)] = &*stage;
  }
  for (const auto& [folder, theme] : themes) {
    // Only stages that loaded and have a number count here, so a folder of 210 with one broken
    // file is not judged.
    if (theme.size() >= kStagesPerTheme) CheckTheme(folder, theme, faults);
  }
}

}  // namespace

std::vector<std::string> CheckStages(const Paths& files, const SpawnTables& tables, const Workers& workers) {
  std::vector<Checked> checked(files.size());
  // Each task writes its own slot, so the faults follow the order of `files` whichever worker
  // finishes first.
  ParallelFor(files.size(), workers, [&](std::size_t index) { checked[index] = CheckFile(files[index], tables); });

  Lines faults;
  for (const Checked& file : checked) faults.insert(faults.end(), file.faults.begin(), file.faults.end());
  CheckRepeats(checked, faults);
  CheckThemes(checked, faults);
  return faults;
}

}  // namespace wc
