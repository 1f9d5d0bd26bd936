#pragma once

#include <string>
#include <vector>

#include "board/rules/stage/spawn_tables.h"
#include "board/rules/stage/stage_data.h"
#include "board/rules/stage/stage_error.h"

// Whether a board can be built from a record. An unfinished stage, with no goal or no moves, passes.

namespace wc {

std::vector<StageFault> FindStageFaults(const StageData& stage);
std::vector<StageFault> FindSpawnGroupFaults(const StageData& stage, const CreationLevelTable& tables);

// These throw the first fault as a StageError.
void ValidateStage(const StageData& stage, const std::string& file);
void ValidateSpawnGroups(const StageData& stage, const CreationLevelTable& tables, const std::string& file);
void ValidateBoard(const StageData& stage, const std::string& file);  // the size, blocks and tiles alone
// A time bomb that would never go off: the editor refuses to open one, as the game does.
void ValidateTimeBombs(const StageData& stage, const std::string& file);

}  // namespace wc
