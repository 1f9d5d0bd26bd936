#pragma once

#include <vector>

#include "board/rules/stage/stage_error.h"
#include "stagetool/stage_files.h"

// What keeps a stage that loads from being fit to ship. Each of these adds what it finds to `faults`.

namespace wc {

using Faults = std::vector<StageFault>;

// Move limits and star scores. For any record.
void CheckNumbers(const StageData& stage, Faults& faults);

// The rest are for stages that have passed ValidateStage.
void CheckPieces(const StageData& stage, Faults& faults);
void CheckGoals(const PlayableStage& stage, Faults& faults);
void CheckByPlaying(const PlayableStage& stage, Faults& faults);

}  // namespace wc
