#pragma once

#include <istream>

#include "score/score.h"

namespace wc {

// Reads a score and checks a loop's notes against its chords. Throws ScoreError, whose message starts with the line.
Score ReadScore(std::istream& text);

}  // namespace wc
