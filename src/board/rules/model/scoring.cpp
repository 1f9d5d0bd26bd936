/*
 * Keeps the score, the combo and the best merge, and works out the final bonus and stars for the
 * tester. All points pass through AddScore, so the classic reductions and the cap apply to each of
 * them.
 */
#include <algorithm>
#include <limits>

#include "board/rules/simulator.h"

namespace wc {
namespace {

constexpr int kPointsPerCombo = 10;
constexpr int kPraisePerCombo = 20;

}  // namespace

void Simulator::AddScore(int points) {
  if (IsClassic() && mapSizeX == 5) points /= 2;
  // The division drops the remainder, so on a side of 6 a merge worth 4 points pays 1 and one
  // worth 2 pays nothing.
  if (IsClassic() && mapSizeX == 6) points /= 4;
  // The old score is lowered first, so the sum stops at the largest int instead of overflowing.
  // Points must not be negative.
  score = std::min(score, std::numeric_limits<int>::max() - points) + points;
  turnScore += points;
}

void Simulator::calccomboScore() {
  if (comboCount < 2) return;
  AddScore(comboCount * kPointsPerCombo);
  Queue(ActionType::COMBO, comboCount, {}, kDeferred);
  // The fifth merging move in a row pays 50 and then another 100, before any classic reduction.
  if (comboCount == 5 || comboCount == 10 || comboCount == 15) {
    AddScore(comboCount * kPraisePerCombo);
    Queue(ActionType::PRASING, comboCount, {}, kDeferred);
  }
}

void Simulator::RecoredBestMerge(int value) {
  if (value > bestMerge) {
    bestMerge = value;
    // A merge to 64 after a best of 32 restarts the count, and the next line makes it 1.
    bestMergeCount = 0;
  }
  if (value == bestMerge) ++bestMergeCount;
}

// The tester's reckoning of the bonuses that the live game pays on screen.
void Simulator::calcResultScore() {
  std::vector<SimCell*> growing;
  for (std::optional<SimCell>& block : grid) {
    if (block && block->IsLivingNumber() && block->uid < kMoveBonusValueCap) growing.push_back(&*block);
  }
  for (int move = 0; move < MovesLeft() && !growing.empty(); ++move) {
    const auto chosen = growing.begin() + random_.Range(0, static_cast<int>(growing.size()));
    // A block that reaches the cap leaves the draw, and once none is left the remaining moves
    // double nothing.
    if (((*chosen)->uid *= 2) >= kMoveBonusValueCap) growing.erase(chosen);
  }

  int bonus = kPointsPerMoveLeft * std::max(MovesLeft(), 0);
  for (const std::optional<SimCell>& block : grid) {
    if (block && block->IsLivingNumber()) bonus += 2 * block->uid;
  }
  AddScore(bonus);
  star = score >= targetScore3 ? 3 : score >= targetScore2 ? 2 : score >= targetScore1 ? 1 : 0;
}

}  // namespace wc
