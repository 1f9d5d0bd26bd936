/*
 * Computes the final score of a won board by acting out bonus time on a simulated clock. PayMoves
 * sends a light for each move left, PayBlocks then pays the blocks in random order, and Wait moves
 * the clock and lands the lights that are due. The two overlap, so the order of random draws and
 * waits decides the score.
 */
#include "stagetool/play/clear_bonus.h"

#include <algorithm>
#include <deque>
#include <numeric>
#include <vector>

#include "base/random.h"
#include "board/rules/board_state.h"

namespace wc {
namespace {

// The pace of bonus time, in milliseconds. It matters: a light picks its block before earlier ones have landed, and
// the last lights land after the first blocks have paid.
constexpr int kLightFlight = 500;
// Shorter than the flight, so several lights are in the air at once.
constexpr int kLightInterval = 100;
constexpr int kRaisePause = 500;
constexpr int kPauseBeforeEndBonus = 200;
constexpr int kBlockInterval = 50;

class BonusTime {
 public:
  BonusTime(const BoardState& board, Random& random) : random_(random), score_(board.score) {
    for (const std::optional<SimCell>& block : board.grid) {
      if (!block || block->willbedestroy) continue;
      // A view shows even values only: a bush pays for its level, rounded down.
      blocks_.push_back({PaysEndBonus(block->blockType) ? block->uid / 2 * 2 : 0, block->IsLivingNumber()});
    }
  }

  void PayMoves(int movesLeft, int clearScore) {
    for (int move = 0; move < movesLeft; ++move) {
      SendLight();
      // Happens at most once, after the first light has left, and not at all when no moves are
      // left.
      if (score_ < clearScore) {
        score_ = clearScore;
        Wait(kRaisePause);
      }
      Wait(kLightInterval);
    }
    Wait(kPauseBeforeEndBonus);
  }

  // With two moves left and no raise, the lights land at 500 and 600, but paying starts at 400.
  // Blocks paid at 400 and 450 therefore miss any doubling.
  void PayBlocks(bool superBlocks) {
    std::vector<int> unpaid(blocks_.size());
    std::iota(unpaid.begin(), unpaid.end(), 0);
    while (!unpaid.empty()) {
      const auto chosen = unpaid.begin() + random_.Range(0, static_cast<int>(unpaid.size()));
      const Block& block = blocks_[*chosen];
      // A number worth 8 pays 32 with superBlocks and 16 without.
      score_ += block.value * (superBlocks && block.isNumber ? 4 : 2);
      unpaid.erase(chosen);
      Wait(kBlockInterval);
    }
    // Lets the last lights land, as each still adds its points.
    Wait(kLightFlight);
  }

  int score() const { return score_; }

 private:
  struct Block {
    int value;
    bool isNumber;

    bool CanGrow() const { return isNumber && value < kMoveBonusValueCap; }
  };
  struct Light {
    int arrival;
    // Points into blocks_, which must not grow after the constructor.
    Block* target;
  };

  void SendLight() {
    std::vector<Block*> targets;
    for (Block& block : blocks_) {
      if (block.CanGrow()) targets.push_back(&block);
    }
    // Without a target no light flies, and that move earns nothing.
    if (targets.empty()) return;
    lights_.push_back({now_ + kLightFlight, targets[random_.Range(0, static_cast<int>(targets.size()))]});
  }

  void Wait(int milliseconds) {
    // All lights fly equally long, so the queue is in order of arrival and looking at the front is
    // enough.
    for (now_ += milliseconds; !lights_.empty() && lights_.front().arrival <= now_; lights_.pop_front()) {
      Block& block = *lights_.front().target;
      // Asked again on landing, since an earlier light may have brought the block to the cap. The
      // points are paid either way.
      if (block.CanGrow()) block.value *= 2;
      score_ += kPointsPerMoveLeft;
    }
  }

  Random& random_;
  int score_;
  int now_ = 0;
  std::vector<Block> blocks_;
  std::deque<Light> lights_;
};

}  // namespace

int ScoreWithBonuses(const BoardState& board, bool superBlocks, Random& random) {
  BonusTime bonus(board, random);
  bonus.PayMoves(board.MovesLeft(), board.targetScore1);
  bonus.PayBlocks(superBlocks);
  return bonus.score();
}

// Meant for a cleared stage: the lowest result is one star, whatever the score.
int StarsFor(const BoardState& board, int finalScore) {
  return finalScore >= board.targetScore3 ? 3 : finalScore >= board.targetScore2 ? 2 : 1;
}

}  // namespace wc
