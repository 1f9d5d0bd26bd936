/*
 * Plays turns through swipes, items and direct moves, and checks that screen, music counts and
 * score agree with the simulator behind them. The simulator has the result of a move at once while
 * the views take time to slide and merge, so the tests wait kTurnSeconds before comparing the two.
 * Tests that look in the middle of a move do so on purpose, to see that nothing is lost there.
 * Restart stands for leaving the app and coming back, and shows what was stored.
 */
#include <gmock/gmock.h>

#include "board/controller/game_manager.h"
#include "board_view/effects/object_pooler.h"
#include "engine/device.h"
#include "engine/widgets/button.h"
#include "state/hub/data_manager.h"
#include "support/player/board_play.h"
#include "ui/button_manager.h"

namespace wc {
namespace {

using enum DRAG_DIRECTION;
using testing::IsEmpty;

// Longer than a slide and the merge animation after it.
constexpr float kTurnSeconds = 0.8f;

LayerCounts SingersOfModel() {
  LayerCounts counts{};
  // Counted afresh from the grid, so it can expose a running count in the hub that has drifted
  // from the board.
  for (const std::optional<SimCell>& cell : Board().currentSimulator->grid) {
    if (cell && cell->IsLivingNumber()) ++counts[Data_Manager::returnArrayNum(cell->uid)];
  }
  return counts;
}

void AssertScreenShowsModel() {
  // Fatal checks leave only this function, so the caller has to wrap it in ASSERT_NO_FATAL_FAILURE
  // to stop the game as well.
  ASSERT_EQ(ShownPicture(), ModelPicture());
  ASSERT_EQ(Hub().Cell_Count, SingersOfModel());
  ASSERT_EQ(Hub().m_Score, Board().currentSimulator->score);
}

TEST(Turn, ScreenAndMusicFollowTheModelThroughLongGames) {
  const char* obstacles = "2f 2 S 4v 4 8t40 / B2 2b 2 W 4r 4 / 2l2 4 B1 8| 8 2_2 / 2b .^8 2= 2r B4 4f / 4 4_1 . . 2 2";
  const std::string stages[] = {
      "",  // a classic game
      StageText(obstacles, {.side = 6, .moves = 150, .spawns = 2}),
      StageText(obstacles,
                {.mission = MapMissionType::Basic, .side = 6, .moves = 150, .spawns = 3, .goals = {{4, 500}}}),
  };
  for (const std::string& stage : stages) {
    Player player({.assets = {PlainSpawns()}, .stage = stage});
    if (stage.empty()) StartClassic(player, ClassicGame("2 2", 5));
    // Seeded anew for each stage, so a failing turn comes back under the same number.
    Random whim(7);
    int turn = 0;
    for (; turn < 150 && !Board().IsDecided(); ++turn) {
      SCOPED_TRACE(turn);
      AwaitBoard(player);
      // Often the next swipe comes while blocks still slide or merge.
      for (int swipes = whim.Range(1, 4); swipes > 0; --swipes) {
        player.Swipe(kDirections[whim.Range(0, 4)]);
        player.Wait(whim.Range(0, 8) * Player::kFrame);
      }
      // With the last swipe done, this lets the slides and merges finish; before that the screen
      // may rightly differ from the model.
      player.Wait(kTurnSeconds);
      ASSERT_NO_FATAL_FAILURE(AssertScreenShowsModel());
    }
    // A game decided after a few turns would have tested little, so a short one fails.
    EXPECT_GT(turn, 15);
    EXPECT_THAT(FindFlaws(), IsEmpty());
  }
}

TEST(Turn, ASwipeDuringASlideLosesNeitherMoveNorPoints) {
  // The row is long so that the blocks are still on their way one frame after the swipe. In the
  // model the first move makes 4 4 and the second 8, for 4 and 8 points.
  Player player({.stage = StageText("2 2 4 . . . . .", {.side = 8})});
  AwaitBoard(player);
  player.Swipe(RIGHT);
  player.Step();
  EXPECT_EQ(ShownPicture(), "a block between cells");
  player.Swipe(LEFT);
  player.Wait(kTurnSeconds);
  EXPECT_EQ(ShownPicture(), "8");
  EXPECT_EQ(Hub().m_Score, 4 + 8 + 20);
  // Both swipes were paid for: 20 - 2.
  EXPECT_EQ(Board().GetLeftMove(), 18);
}

TEST(Turn, ASwipeThatMovesNothingCostsNothing) {
  // With one spawn a turn, a swipe wrongly taken as a move would show as a new block as well as in
  // the moves left.
  Player player({.stage = StageText("2 4", {.spawns = 1})});
  PlayMove(player, LEFT);
  EXPECT_EQ(ShownPicture(), "2 4");
  EXPECT_EQ(Board().GetLeftMove(), 20);
}

TEST(Turn, TheWarningComesWithTheFifthLastMoveOnly) {
  Player player({.stage = StageText("2", {.moves = 7})});
  // From 7 moves these leave 6, 5 and 4, and only the 5 warns.
  for (const auto& [direction, warns] : {std::pair{RIGHT, false}, {LEFT, true}, {RIGHT, false}}) {
    PlayMove(player, direction);
    player.Wait(0.3f);
    EXPECT_EQ(player.Sees(Phrase("HUD_FIVE_MOVES")), warns) << Board().GetLeftMove();
    // Gives the warning time to go, so that the next check cannot see the old one.
    player.Wait(2);
  }
}

TEST(Turn, PlayMakesNoNewViews) {
  Player player;
  StartClassic(player, ClassicGame("2 2 4 4 / 2 2 4 4", 6));
  // Taken once the board stands: from here on the pool has to serve each new block from the copies
  // it already has.
  const int made = ObjectPooler::Get(OBJECTPOOL::CHARACTER)->CopiesMade();
  for (int turn = 0; turn < 40; ++turn) PlayMove(player, kDirections[turn % 4]);
  EXPECT_EQ(ObjectPooler::Get(OBJECTPOOL::CHARACTER)->CopiesMade(), made);
}

TEST(Turn, AMergedKeyFliesToTheGoldBoxAndUnlocksItForGood) {
  Player player;
  StartClassic(player, "128k 128");
  EXPECT_FALSE(Buttons().m_ClassicGoldBoxBtn->IsInteractable());
  PlayMove(player, LEFT);
  // The box opens when the key arrives, not when the blocks merge, so the test waits for it.
  player.Until([] { return Buttons().m_ClassicGoldBoxBtn->IsInteractable(); });
  player.Restart();
  // A new game without a key: the box can be open only because the unlocking was stored.
  StartClassic(player, "2");
  EXPECT_TRUE(Buttons().m_ClassicGoldBoxBtn->IsInteractable());
}

TEST(Turn, AMergedKeyIsKeptWhenTheGameIsLeftBeforeItLands) {
  for (const float seconds : {0.f, 0.5f}) {  // during the slide, and during the flight
    Player player;
    StartClassic(player, "128 128k");
    // Moves the board directly, without a swipe, so that with 0 s no frame passes between the
    // merge and the restart.
    Board().MovePanel(LEFT);
    player.Wait(seconds);
    // Makes sure the key is still under way; once it had landed, the case would no longer test
    // leaving early.
    ASSERT_FALSE(Buttons().m_ClassicGoldBoxBtn->IsInteractable());
    player.Restart();
    StartClassic(player, "2");
    EXPECT_TRUE(Buttons().m_ClassicGoldBoxBtn->IsInteractable()) << seconds;
  }
}

TEST(Turn, ItemsAndContinuesLeaveTheScreenAsTheModel) {
  // Cells count from the left and from the bottom: (1, 0) is the lower 4 beside the 2, and (3, 1)
  // is the S, which the hammer refuses. "delete" takes every 2, and "continue" takes three blocks,
  // both 2s and one of the 4s.
  const struct {
    const char* name;
    std::function<void()> use;
    const char* after;
  } cases[] = {
      {"hammer", [] { EXPECT_TRUE(Board().ItemBomb(1, 0)); }, "2 . 8t3 S / 2 . 16 4"},
      {"hammer on stone", [] { EXPECT_FALSE(Board().ItemBomb(3, 1)); }, "2 . 8t3 S / 2 4 16 4"},
      {"delete", [] { Board().ItemDeleteBlock(2); }, ". . 8t3 S / . 4 16 4"},
      {"continue", [] { Board().ContinueRemoveCell(3); }, ". . 8t3 S / . . 16 4"},
      {"shuffle", [] { Board().ItemShuffle(); }, nullptr},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    Player player({.stage = StageText("2 . 8t3 S / 2 4 16 4")});
    AwaitBoard(player);
    each.use();
    player.Wait(kTurnSeconds);
    EXPECT_EQ(ShownPicture(), ModelPicture());
    // The shuffle has no fixed outcome, so for it the agreement with the model is all that is
    // checked.
    if (each.after) {
      EXPECT_EQ(ShownPicture(), each.after);
    }
  }
}

}  // namespace
}  // namespace wc
