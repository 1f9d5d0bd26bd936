/*
 * Runs the stage commands over a list of files and turns the outcome into an exit status, 0 for
 * success and 1 otherwise. Play and curve share PlayAll and differ in how they print its reports;
 * balance rewrites the files and check lists the faults. Findings go to the standard output, while
 * notes and load errors go to stderr, which keeps JSON and SVG output whole.
 */
#include "stagetool/commands.h"

#include <fmt/core.h>

#include "board/rules/stage/stage_json.h"
#include "platform/files.h"
#include "stagetool/check/check.h"
#include "stagetool/play/curve.h"
#include "stagetool/play/report.h"

namespace wc {
namespace {

// The first stage that fails to load throws. Balance relies on this: all stages are loaded before
// any file is rewritten.
std::vector<PlayableStage> LoadAll(const Paths& files, const SpawnTables& tables) {
  std::vector<PlayableStage> stages;
  for (const auto& file : files) stages.push_back(LoadPlayableStage(file, tables));
  return stages;
}

void Print(const std::vector<StageReport>& reports, bool asJson) {
  fmt::print("{}", asJson ? ReportJson(reports) : ReportTable(reports));
}

struct PlayedAll {
  std::vector<StageReport> reports;
  bool isComplete = true;  // no stage was left out
};

// A stage that cannot be played is named, as `check` names its faults, and the others are played.
PlayedAll PlayAll(const Paths& files, const SpawnTables& tables, const PlayOptions& options) {
  PlayedAll played;
  Paths playable;
  std::vector<PlayableStage> stages;
  for (const auto& file : files) {
    try {
      stages.push_back(LoadPlayableStage(file, tables));
      // Added only after the load succeeded, so playable and stages keep matching indexes.
      playable.push_back(file);
    } catch (const StageError& error) {
      fmt::print(stderr, "{}\n", error.what());
      played.isComplete = false;
    }
  }
  // All stages go into one call, and plays[i] belongs to stages[i].
  const std::vector<Plays> plays = Rehearse(stages, options);
  for (std::size_t i = 0; i < playable.size(); ++i)
    played.reports.emplace_back(playable[i], stages[i].data, options.level, plays[i]);
  return played;
}

}  // namespace

int PlayCommand(const Paths& files, const SpawnTables& tables, const PlayOptions& options, bool asJson) {
  const PlayedAll played = PlayAll(files, tables, options);
  Print(played.reports, asJson);
  return played.isComplete ? 0 : 1;
}

int CurveCommand(const Paths& files, const SpawnTables& tables, const PlayOptions& options) {
  const PlayedAll played = PlayAll(files, tables, options);
  fmt::print("{}", CurveSvg(played.reports));
  return played.isComplete ? 0 : 1;
}

int BalanceCommand(const Paths& files, const SpawnTables& tables, const BalanceOptions& options, bool asJson) {
  std::vector<PlayableStage> stages = LoadAll(files, tables);
  std::vector<StageReport> reports;
  bool allWell = true;
  for (std::size_t i = 0; i < files.size(); ++i) {
    // Changes stages[i] in place; the lines below save and replay the changed stage.
    const BalanceResult result = Balance(stages[i], options);
    for (const std::string& note : result.notes) fmt::print(stderr, "{}: {}\n", files[i].string(), note);
    // The file is left alone when no play was won.
    const bool saved = result.canBeWon && WriteFileSafely(files[i], WriteStageCompact(stages[i].data));
    // Played again with the new limits and scores, so the report shows the stage as saved.
    if (saved) reports.emplace_back(files[i], stages[i].data, 0, Rehearse(stages[i], options.play));
    // A stage that was saved but missed the wanted clear rate still makes the status 1.
    allWell = allWell && saved && result.metClearRate;
  }
  Print(reports, asJson);
  return allWell ? 0 : 1;
}

int CheckCommand(const Paths& files, const SpawnTables& tables, const Workers& workers) {
  const std::vector<std::string> faults = CheckStages(files, tables, workers);
  for (const std::string& fault : faults) fmt::print("{}\n", fault);
  fmt::print("stages checked: {}, faults: {}\n", files.size(), faults.size());
  return faults.empty() ? 0 : 1;
}

}  // namespace wc
