#pragma once

#include <string>

namespace wc {

class BoardState;

// The board, top row first, and its counters as text with <color=name> tags, for the stage tester.
std::string BoardDump(const BoardState& board);

}  // namespace wc
