#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "stagetool/parallel.h"
#include "stagetool/stage_files.h"

namespace wc {

enum class Ending { Cleared, OutOfMoves, Stuck, TimeBomb, BoardEmpty };

// One game of the move chooser under the live game's rules.
struct Play {
  Ending ending = Ending::Stuck;
  int moves = 0;
  int boardScore = 0;  // when the last move was made
  int finalScore = 0;  // of a clear, with its bonuses
  int stars = 0;

  bool IsWin() const { return ending == Ending::Cleared; }
};
using Plays = std::vector<Play>;

struct PlayOptions {
  int plays = 200;
  int level = 0;
  std::uint64_t seed = 1;
  Workers workers;
};

// The plays of each stage. They depend on the stage, the level and the seed, and on nothing else.
std::vector<Plays> Rehearse(std::span<const PlayableStage> stages, const PlayOptions& options);
Plays Rehearse(const PlayableStage& stage, const PlayOptions& options);

// One figure of every win, smallest first.
std::vector<int> OfWins(const Plays& plays, int Play::*figure);

// The entry of a sorted list that has the given share of the list below it; 0 for an empty list.
int Quantile(const std::vector<int>& sorted, double share);

double ShareOf(const Plays& plays, Ending ending);
// The share of the wins that earned at least this many stars.
double StarShare(const Plays& plays, int stars);

}  // namespace wc
