/*
 * Shows that the patterns of the music collection can be reached in ordinary play. A simple
 * player, who picks the tidiest next board, plays simulated classic games on the 4x4 board, and
 * each pattern that appears is struck off the wanted list.
 */
#include <gmock/gmock.h>

#include "board/rules/simulator.h"
#include "state/hub/data_manager.h"
#include "support/player/player.h"

namespace wc {
namespace {

using Pattern = std::array<bool, kMusicLayerCount>;
using enum DRAG_DIRECTION;

Pattern PatternOf(const BoardState& board) {
  // Only presence counts: a board with 2, 2 and 8 sets the entries 0 and 2.
  Pattern pattern{};
  for (const auto& cell : board.grid) {
    if (cell) pattern[Data_Manager::returnArrayNum(cell->uid)] = true;
  }
  return pattern;
}

// Few blocks, the big ones near one corner, and neighbours alike.
float Tidiness(const BoardState& board) {
  float clutter = 0;
  for (int index = 0; index < std::ssize(board.grid); ++index) {
    const auto& cell = board.grid[index];
    if (!cell) continue;
    const IntVector at = board.PositionOf(index);
    clutter += 10 + cell->uid * (at.x + at.y) * 0.5f;
    // Looking in two directions counts each pair once. A 2 at (0, 0) beside an 8 at (1, 0) gives
    // 10 + 10 + 4 + 1.5, so -25.5.
    for (const IntVector step : {IntVector{1, 0}, IntVector{0, 1}}) {
      if (const SimCell* next = board.getCellContent(at.Add(step))) clutter += std::abs(cell->uid - next->uid) * 0.25f;
    }
  }
  return -clutter;
}

// A casual player, who thinks one move ahead. NONE when nothing moves.
DRAG_DIRECTION ChooseMove(const Simulator& game, Simulator& imagined) {
  std::pair best{-1e30f, NONE};
  for (const DRAG_DIRECTION direction : {LEFT, RIGHT, UP, DOWN}) {
    // Copies only the board part of the game. With the creation limit at 0 the player judges the
    // move without knowing which block will appear.
    static_cast<BoardState&>(imagined) = game;
    imagined.creationLimit = 0;
    imagined.MovePanelTest(direction);
    if (imagined.moveCountDown) best = std::max(best, {Tidiness(imagined), direction});
  }
  return best.second;
}

TEST(CollectionTable, ACasualPlayerMeetsEveryPatternOnTheSmallestBoard) {
  const Player player;
  std::set<Pattern> wanted;
  for (const MusicCollectionDataSet& dataSet : GameData().musicCollectionDataSet) {
    for (const MusicCollectionData& piece : dataSet.missionData) wanted.insert(piece.collectionData);
  }

  Simulator imagined;
  // The seeds are fixed, so each run plays the same games, and it ends early once nothing is left
  // to find.
  for (int seed = 0; seed < 300 && !wanted.empty(); ++seed) {
    Simulator game(seed);
    game.SetupClassic(GameContext::Get().textAssets, MAPSIZE::MAP_4x4, {});
    for (DRAG_DIRECTION move; !game.over && (move = ChooseMove(game, imagined)) != NONE;) {
      game.MovePanelTest(move);
      wanted.erase(PatternOf(game));
    }
  }
  EXPECT_THAT(wanted, testing::IsEmpty());
}

}  // namespace
}  // namespace wc
