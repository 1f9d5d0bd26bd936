#pragma once

#include <string>

#include "board/rules/stage/stage_data.h"

namespace wc {

// Nothing but plain numbers: no obstacle, attribute, flag, floor or wall.
bool IsPlainBoard(const StageData& stage);

// Equal for two valid stages exactly when one's layout is the other's, as it is, turned or mirrored. The layout is
// where the obstacles, attributes, flags, floors and walls are, whatever their values and levels. Plain numbers count
// only on a plain board, which has nothing else to go by.
std::string LayoutKey(const StageData& stage);

}  // namespace wc
