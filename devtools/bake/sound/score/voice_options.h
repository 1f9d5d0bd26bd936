#pragma once

#include <string_view>

#include "score/score.h"

namespace wc {

// Both throw ScoreError for what is unknown or out of range.
double ParseNumber(std::string_view text, double lowest, double highest);

// Applies one "name=value" of a voice's line.
void SetOption(Voice& voice, std::string_view option);

}  // namespace wc
