#pragma once

#include <string>
#include <string_view>

#include "board/rules/stage/stage_data.h"
#include "board/rules/stage/stage_error.h"

namespace wc {

// A stage that a board can be built from, finished or not. Throws StageError, which names `file` and the field.
// A stage that says nothing of its spawn groups gets 1, 2 and 3.
StageData ParseStage(std::string_view text, const std::string& file);

// For tools that mend or examine stages: only the types and enumerations must be right, and short or missing
// move limits and spawn groups are filled with 0. Throws StageError.
StageData ParseStageDraft(std::string_view text, const std::string& file);

// Every field, indented, as the level editor saves it.
std::string WriteStageIndented(const StageData& stage);

// One line, without default values and without the records that the game ignores.
std::string WriteStageCompact(StageData stage);

}  // namespace wc
