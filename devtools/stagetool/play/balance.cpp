/*
 * Tunes a stage by playing it. Balance first settles the goal of a Score mission, then the move
 * limit of level 0, then each easier level from the one before, and the star scores last, since
 * they depend on the limits. ClearCurve makes this affordable: one set of long plays answers for
 * every limit. The stage is changed in place, and notes tell the designer where the result differs
 * from the wish.
 */
#include "stagetool/play/balance.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace wc {
namespace {

constexpr int kFewestMoves = 3;
constexpr int kMostMoves = 99;  // nobody wants to play a longer stage
constexpr int kDefaultScoreMoves = 25;
constexpr int kScoreStep = 10;
constexpr double kRateTolerance = 0.06;
constexpr double kBelowOneStar = 0.1, kBelowTwoStars = 0.4, kBelowThreeStars = 0.8;

// Rounds to the nearest ten, halves up, but never below ten: 14 gives 10, 15 gives 20 and 3 gives
// 10.
int RoundScore(int score) { return std::max((score + kScoreStep / 2) / kScoreStep, 1) * kScoreStep; }

Plays PlayLevel(const PlayableStage& stage, int level, PlayOptions options) {
  options.level = level;
  return Rehearse(stage, options);
}

// The clear rate under every move limit. The chooser does not plan for its limit, so one set of long plays tells all.
class ClearCurve {
 public:
  ClearCurve(PlayableStage stage, int level, const PlayOptions& options) : plays_(options.plays) {
    // Only this object's copy gets the long limit; the caller's stage keeps its own.
    stage.data.moveLimitArray[level] = kMostMoves;
    winningMoves_ = OfWins(PlayLevel(stage, level, options), &Play::moves);
  }

  double RateAt(int limit) const {
    // Wins in at most `limit` moves over all plays, lost ones included: 430 such wins in 1000
    // plays give 0.43. The binary search needs winningMoves_ in ascending order.
    return static_cast<double>(std::ranges::upper_bound(winningMoves_, limit) - winningMoves_.begin()) / plays_;
  }

  // Where the rate is out of reach, stragglers are not waited for.
  int LimitNearest(double rate) const {
    const double ceiling = RateAt(kMostMoves);
    // With a ceiling of 0.40 and a wish of 0.50 the aim becomes 0.392, so the search can settle
    // before the limit that only the last few wins need.
    if (rate > ceiling) rate = ceiling * 0.98;
    const int first = std::max(kFewestMoves, Quantile(winningMoves_, 0));
    int best = first;
    for (int limit = first; limit <= kMostMoves; ++limit) {
      // The strict comparison keeps the lowest limit among equals.
      if (std::abs(RateAt(limit) - rate) < std::abs(RateAt(best) - rate)) best = limit;
    }
    return best;
  }

 private:
  int plays_;
  std::vector<int> winningMoves_;
};

int ScoreGoalFor(PlayableStage stage, int moves, const BalanceOptions& options) {
  // An unreachable goal keeps plays from ending by a win, so the scores show what the given moves
  // yield.
  stage.data.clearScore = std::numeric_limits<int>::max();
  stage.data.moveLimitArray[0] = moves;
  std::vector<int> scores;
  for (const Play& play : PlayLevel(stage, 0, options.play)) scores.push_back(play.boardScore);
  std::ranges::sort(scores);
  // For a clear rate of 0.6 this takes the 0.4 quantile, a score that about 60% of the plays
  // reach.
  return RoundScore(Quantile(scores, 1 - options.clearRate));
}

// Gives the level a fifth more moves than the one before it, or up to twice that where its spawns call for it.
// Returns the level's clear rate.
double EaseLevel(PlayableStage& stage, int level, double harderRate, const PlayOptions& options,
                 BalanceResult& result) {
  auto& limits = stage.data.moveLimitArray;
  auto& groups = stage.data.creationLimitTable;
  // A limit of 20 gives steps of 4, while 12 would give 2 and gets 3.
  const int step = std::max(3, limits[0] / 5);
  // From 0.5 the aim is 0.58; from 0.9 it is 0.95, half of what is left, so it stays below 1.
  const double wanted = harderRate + std::min(0.08, (1 - harderRate) / 2);

  const ClearCurve curve(stage, level, options);
  // With 20 moves before it and a step of 4, the level tries 24 to 28 and keeps the first that is
  // good enough.
  for (limits[level] = limits[level - 1] + step; limits[level] <= limits[level - 1] + 2 * step; ++limits[level]) {
    if (curve.RateAt(limits[level]) >= wanted) return curve.RateAt(limits[level]);
  }
  limits[level] = limits[level - 1] + step;
  if (groups[level] != groups[level - 1]) {
    result.notes.push_back(fmt::format("spawn group {} is not clearly easier: level {} now takes group {}",
                                       groups[level], level, groups[level - 1]));
    groups[level] = groups[level - 1];
  }
  // The curve is made anew because the spawn group may have changed since the first one.
  return ClearCurve(stage, level, options).RateAt(limits[level]);
}

// The first star is set first, because bonus time raises a lower score to it.
void SetStarScores(PlayableStage& stage, const PlayOptions& options) {
  StageData& data = stage.data;
  if (data.mapType != MapMissionType::Score) {
    // Must be stored before the next plays, whose final scores depend on it.
    data.clearScore = RoundScore(Quantile(OfWins(PlayLevel(stage, 0, options), &Play::boardScore), kBelowOneStar));
  }
  const std::vector<int> scores = OfWins(PlayLevel(stage, 0, options), &Play::finalScore);
  // The lower bound keeps the star scores strictly rising, as CheckNumbers demands, even when the
  // quantiles coincide.
  data.clearStar2 = std::max(RoundScore(Quantile(scores, kBelowTwoStars)), data.clearScore + kScoreStep);
  data.clearStar3 = std::max(RoundScore(Quantile(scores, kBelowThreeStars)), data.clearStar2 + kScoreStep);
}

}  // namespace

BalanceResult Balance(PlayableStage& stage, const BalanceOptions& options) {
  StageData& data = stage.data;
  if (data.mapType == MapMissionType::Score && (options.scoreMoves > 0 || data.clearScore <= 0)) {
    data.clearScore = ScoreGoalFor(stage, options.scoreMoves > 0 ? options.scoreMoves : kDefaultScoreMoves, options);
  }

  BalanceResult result;
  const ClearCurve curve(stage, 0, options.play);
  result.canBeWon = curve.RateAt(kMostMoves) > 0;
  if (!result.canBeWon) {
    result.notes.push_back(fmt::format("none of {} plays was won within {} moves", options.play.plays, kMostMoves));
    // The caller must not save the stage now: its limits are untuned, though a Score goal may
    // already be replaced.
    return result;
  }

  data.moveLimitArray[0] = curve.LimitNearest(options.clearRate);
  double rate = curve.RateAt(data.moveLimitArray[0]);
  // For a wish of 0.5, a rate of 0.45 passes and 0.43 does not.
  result.metClearRate = std::abs(rate - options.clearRate) <= kRateTolerance;
  if (!result.metClearRate) {
    result.notes.push_back(fmt::format("the nearest clear rate is {:.0f}%, not {:.0f}% ({:.0f}% with {} moves)",
                                       rate * 100, options.clearRate * 100, curve.RateAt(kMostMoves) * 100,
                                       kMostMoves));
  }
  // Each level builds on the limit, group and rate of the one before, so they have to go in rising
  // order.
  for (int level = 1; level < kLevelCount; ++level) rate = EaseLevel(stage, level, rate, options.play, result);
  SetStarScores(stage, options.play);
  return result;
}

}  // namespace wc
