#pragma once

// Each shows, step by step, what the model has gained already. Swipes are refused until the last of them has ended.

namespace wc {

// Also holds the menu state ACTION, which refuses items and popups.
void CountUpAddedMoves(int moves);
void CountUpContinuedMoves();
void CountUpTimeBombs(int turns);

}  // namespace wc
