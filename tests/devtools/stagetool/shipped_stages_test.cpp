/*
 * Holds the stages in the project's assets to the checker's rules and plays each one to see that
 * it can be won.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/log.h"
#include "board/rules/stage/stage_assets.h"
#include "stagetool/check/check.h"
#include "stagetool/play/rehearsal.h"
#include "support/common/project_paths.h"

namespace wc {
namespace {

class ShippedStages : public testing::Test {
 protected:
  ShippedStages() { SetLogEnabled(false); }

  Paths files_ = ListStageFiles({SourcePath("assets/StageData/stage")});
  SpawnTables tables_ = LoadSpawnTables(TextAssetsIn(SourcePath("assets")));
};

TEST_F(ShippedStages, HaveNoFault) {
  // Adds a failure for each fault, so one run lists them together.
  for (const std::string& fault : CheckStages(files_, tables_)) ADD_FAILURE() << fault;
}

TEST_F(ShippedStages, CanAllBeWon) {
  for (const auto& file : files_) {
    const Plays plays = Rehearse(LoadPlayableStage(file, tables_), {.plays = 200});
    // At least 10 of the 200 plays must clear the stage.
    EXPECT_GE(ShareOf(plays, Ending::Cleared), 0.05) << file;
  }
}

}  // namespace
}  // namespace wc
