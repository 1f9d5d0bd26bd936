#pragma once

namespace wc {

class BoardState;
class Random;

// The score that the result screen shows for a cleared board: its own, plus the move bonus and the end bonus as the
// live game pays them.
int ScoreWithBonuses(const BoardState& board, bool superBlocks, Random& random);

// A clear earns one star whatever its score.
int StarsFor(const BoardState& board, int finalScore);

}  // namespace wc
