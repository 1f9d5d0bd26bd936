#pragma once

#include <string>
#include <vector>

#include "stagetool/play/rehearsal.h"

namespace wc {

struct BalanceOptions {
  double clearRate = 0.5;  // wanted at difficulty 0
  int scoreMoves = 0;      // when positive, a Score mission gets the goal that takes this many moves
  PlayOptions play{.plays = 1000};
};

struct BalanceResult {
  bool canBeWon = false;  // otherwise the stage is of no use and should not be saved
  bool metClearRate = false;
  std::vector<std::string> notes;  // for the designer
};

// Sets the stage's move limits and star scores from seeded plays: about 60% of the wins earn two stars or more, and
// 20% three. A Score mission keeps its goal unless it has none or `scoreMoves` is given. An easier level whose spawn
// group plays no easier takes the group of the level before it.
BalanceResult Balance(PlayableStage& stage, const BalanceOptions& options);

}  // namespace wc
