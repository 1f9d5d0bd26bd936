/*
 * Plays stages many times over on the simulator and draws figures from the results. Each play has
 * a seed made from its own number and a result slot of its own, so the workers can take the jobs
 * in whatever order without changing the outcome. The functions after Rehearse only read the
 * finished plays.
 */
#include "stagetool/play/rehearsal.h"

#include <algorithm>

#include "board/rules/simulator.h"
#include "stagetool/play/clear_bonus.h"

namespace wc {
namespace {

// The order of the tests matters: a clear counts as one even when the board is also over. A board
// neither cleared nor over can only have left the loop in PlayOnce for want of moves.
Ending EndingOf(const BoardState& board) {
  if (board.missionClear) return Ending::Cleared;
  if (board.timeBombOver) return Ending::TimeBomb;
  if (!board.over) return Ending::OutOfMoves;
  const bool anyNumber =
      std::ranges::any_of(board.grid, [](const auto& block) { return block && block->IsLivingNumber(); });
  return anyNumber ? Ending::Stuck : Ending::BoardEmpty;
}

Play PlayOnce(const PlayableStage& stage, int level, Random random) {
  Simulator model(random.Next());
  model.isRehearsal = true;
  // The stage outlives the model, which therefore need not own it.
  model.Setting({std::shared_ptr<void>(), &stage.data}, stage.tables, level);
  while (!model.over && !model.missionClear && model.MovesLeft() > 0) model.Start();

  Play play{EndingOf(model), model.moveCount, model.score};
  if (play.IsWin()) {
    // Draws on the same generator that seeded the model, so one seed fixes the bonuses too.
    play.finalScore = ScoreWithBonuses(model, stage.superBlocks, random);
    play.stars = StarsFor(model, play.finalScore);
  }
  return play;
}

// Gives 0 for a share of nothing, as when StarShare finds no win.
double Share(std::ptrdiff_t part, std::ptrdiff_t whole) { return whole > 0 ? static_cast<double>(part) / whole : 0; }

}  // namespace

std::vector<Plays> Rehearse(std::span<const PlayableStage> stages, const PlayOptions& options) {
  std::vector<Plays> results(stages.size(), Plays(options.plays));
  // The seeds leave the stage out: play 3 of one stage has the same seed as play 3 of another.
  const std::uint64_t firstSeed = Random(options.seed).Next();
  ParallelFor(stages.size() * options.plays, options.workers, [&](std::size_t job) {
    // With 200 plays a stage, job 450 is play 50 of stage 2. With 0 plays there are no jobs, hence
    // no division by zero.
    const std::size_t stage = job / options.plays, play = job % options.plays;
    results[stage][play] = PlayOnce(stages[stage], options.level, Random(firstSeed + play));
  });
  return results;
}

Plays Rehearse(const PlayableStage& stage, const PlayOptions& options) {
  return Rehearse(std::span(&stage, 1), options).front();
}

std::vector<int> OfWins(const Plays& plays, int Play::*figure) {
  std::vector<int> figures;
  for (const Play& play : plays) {
    if (play.IsWin()) figures.push_back(play.*figure);
  }
  std::ranges::sort(figures);
  return figures;
}

int Quantile(const std::vector<int>& sorted, double share) {
  if (sorted.empty()) return 0;
  // A share of 0.5 of five entries gives index 2, the middle one. The cap keeps a share of 1
  // within the list.
  return sorted[std::min(static_cast<std::size_t>(share * sorted.size()), sorted.size() - 1)];
}

double ShareOf(const Plays& plays, Ending ending) {
  return Share(std::ranges::count(plays, ending, &Play::ending), std::ssize(plays));
}

double StarShare(const Plays& plays, int stars) {
  // A loss keeps its 0 stars, so for one star or more the first count holds wins only.
  return Share(std::ranges::count_if(plays, [=](const Play& play) { return play.stars >= stars; }),
               std::ranges::count_if(plays, &Play::IsWin));
}

}  // namespace wc
