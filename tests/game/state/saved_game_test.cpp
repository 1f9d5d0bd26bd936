/*
 * Leaves classic games in different ways and checks what the file on disk brings back. A game is
 * put on the board or written straight to its file, then ended by a restart, a crash, a loss of
 * focus or a button, and opened again from the main menu. A crash gives the game no chance to save
 * on the way out, so what comes back after it must have been saved earlier. A stage must leave the
 * file alone, and a finished game must be paid exactly once.
 */
#include <gtest/gtest.h>

#include "board/controller/game_manager.h"
#include "engine/device.h"
#include "platform/files.h"
#include "state/hub/data_manager.h"
#include "state/records/saved_game_file.h"
#include "support/player/board_play.h"
#include "ui/button_manager.h"

namespace wc {
namespace {

using enum DRAG_DIRECTION;

// A saved game opens straight on its board; without one, the choice of a board size comes first.
void Resume(Player& player) {
  player.Tap("main_menu/classic");
  AwaitBoard(player);
}

bool HasSave(const Player& player) { return std::filesystem::exists(SavedGamePath(player.device.folders.data)); }

TEST(SavedGame, QuittingOrLosingFocusInTheMiddleOfASlideResumesExactly) {
  for (const bool quits : {true, false}) {
    Player player;
    GAMESCENE_DATA game = ClassicGame("256k . . . . / . 8 8 2 . / . . . . 4", 5);
    game.m_ContinueCount = 2;
    game.itemUseCount = {{1, 2, 3, 0, 0}};
    StartClassic(player, game);
    player.Swipe(LEFT);
    // Taken from the model while the blocks still slide, so it already holds the finished turn
    // that must come back.
    const std::string board = ModelPicture();
    if (quits) {
      player.Restart();
    } else {
      // Losing focus opens the pause and saves. The crash after it shows that this save alone is
      // enough.
      player.LoseFocus();
      EXPECT_TRUE(player.Sees("pause_popup"));
      player.CrashAndRestart();
    }

    Resume(player);
    EXPECT_EQ(ShownPicture(), board);
    EXPECT_EQ(Board().currentSimulator->mapSizeX, 5);
    EXPECT_TRUE(player.Sees("108"));
    EXPECT_EQ(Hub().m_Continue_Count, 2);
    EXPECT_EQ(Hub().m_itemUseCount[2], 3);
    // The swipe merged the two 8s into a 16, which may be counted neither twice nor not at all.
    EXPECT_EQ(Profile().numCell[TargetEntry(16)], 1);
  }
}

TEST(SavedGame, BonusesThatWereInFlightCountOnce) {
  Player player;
  GAMESCENE_DATA game = ClassicGame("2 2");
  // Points that were still on their way to the score when the game was saved. Paid both on saving
  // and on resuming, they would give 168 instead of 134.
  game.m_TempAddScore = {{30, 4}};
  StartClassic(player, game);
  player.Restart();
  Resume(player);
  EXPECT_EQ(Hub().m_Score, 134);
}

TEST(SavedGame, AThreeByThreeGameGoesOnInTheCornerOfALargerBoard) {
  Player player;
  StartClassic(player, ClassicGame("2 . 4 / . . . / 8 . 16", 3));
  EXPECT_EQ(Data_Manager::selectedMapsize, MAPSIZE::MAP_4x4);
  // The cells keep their column and row, and the fourth column and row stay empty.
  EXPECT_EQ(ShownPicture(), "2 . 4 / . / 8 . 16");
}

TEST(SavedGame, OneWithoutPointsOrThatCannotBeGivesWayToANewGame) {
  // Each one breaks a single rule: a score of zero, a column beyond 0 to 3, a stone with a block
  // number, and a bomb with a count of 1,073,741,824.
  const std::function<void(GAMESCENE_DATA&)> spoilers[] = {
      [](auto& game) { game.m_Score = 0; },
      [](auto& game) { game.m_PanelList[0].m_PosX = 4; },
      [](auto& game) { game.m_PanelList[0] = {.m_BlockNum = 99'999, .blockType = BlockType::Stone}; },
      [](auto& game) {
        game.m_PanelList[0] = {.m_BlockNum = 2, .attrType1 = CellType1::TimeBomb, .attrValue1 = 1 << 30};
      },
  };
  for (const auto& spoil : spoilers) {
    Player player;
    GAMESCENE_DATA game = ClassicGame("2");
    spoil(game);
    WriteSavedGame(player.device.folders.data, game);
    player.Tap("main_menu/classic");
    // The question for a board size appears only if the saved game was turned down.
    player.Tap("board_size_popup/4x4");
    AwaitBoard(player);
    EXPECT_EQ(Hub().m_Score, 0);
  }
}

TEST(SavedGame, LeavingAClassicGameDeletesItEvenIfFocusIsLostOnTheWay) {
  for (const auto leave : {&Button_Manager::Button_RetryFromGame, &Button_Manager::Button_HomeFromGame}) {
    Player player;
    StartClassic(player, "2 2");
    (Buttons().*leave)();
    // Losing focus normally saves the game; here it must not bring back the file that leaving
    // deletes.
    player.LoseFocus();
    player.Until([] { return !Data_Manager::isSceneLoading; });
    EXPECT_FALSE(HasSave(player));
    EXPECT_EQ(Hub().m_Score, 0);
  }
}

TEST(SavedGame, AStageNeitherWritesNorDeletesIt) {
  Player player({.stage = StageText("2 2")});
  PlayMove(player, LEFT);
  player.LoseFocus();
  // Seeing the pause proves that the loss of focus was handled, so the missing file is no matter
  // of timing.
  EXPECT_TRUE(player.Sees("pause_popup"));
  EXPECT_FALSE(HasSave(player));

  // A classic game saved earlier has to survive a retry of the stage.
  WriteSavedGame(player.device.folders.data, ClassicGame("2"));
  Buttons().Button_RetryFromGame();
  AwaitBoard(player);
  EXPECT_TRUE(HasSave(player));
}

TEST(SavedGame, ACrashLeavesTheLastSettledTurn) {
  Player player;
  player.Tap("main_menu/classic");
  player.Tap("board_size_popup/4x4");
  // Going left, down, right and down keeps the blocks near the bottom; the loop stops early if the
  // game is lost.
  for (int turn = 0; turn < 40 && !Hub().isGameOver; ++turn)
    PlayMove(player, std::array{LEFT, DOWN, RIGHT, DOWN}[turn % 4]);
  const std::string board = ModelPicture();
  const int score = Hub().m_Score;
  player.CrashAndRestart();
  player.Tap("main_menu/classic");
  // The checks go from the outside in, since neither the manager nor the simulator need exist
  // while the scene loads.
  player.Until([] { return Data_Manager::Instance && Board().currentSimulator && Board().IsSettled(); }, "the game");
  EXPECT_EQ(ShownPicture(), board);
  EXPECT_EQ(Hub().m_Score, score);
}

// Its end is paid by the result; a game left before that, by a crash or by closing the window, ends again.
TEST(SavedGame, ALostGameOpensAgainAtItsLastChanceUntilItsResultIsPaid) {
  enum Leaving { kAtTheLastChance, kDuringTheEndBonus, kJustBeforeThePaidGameIsDeleted };
  for (const Leaving leaving : {kAtTheLastChance, kDuringTheEndBonus, kJustBeforeThePaidGameIsDeleted}) {
    SCOPED_TRACE(leaving);
    // Without starting gold, all coins at the end come from the payment.
    Player player({.gold = 0});
    GAMESCENE_DATA game = ClassicGame(kNearlyStuck);
    game.m_Score = 22'000;
    StartClassic(player, game);
    LoseGame(player);
    player.Until("chance_popup");
    // The file as it stood before the result was paid, to be put back below.
    const auto kept = ReadFile(SavedGamePath(player.device.folders.data));
    if (leaving != kAtTheLastChance) player.Tap("chance_popup/give_up");
    if (leaving == kDuringTheEndBonus) player.Until([] { return Data_Manager::CountGameOverScoreAction > 0; });
    if (leaving == kJustBeforeThePaidGameIsDeleted) {
      player.Until("result_popup/score");
      // What a crash leaves between the payment and the deletion.
      WriteFileSafely(SavedGamePath(player.device.folders.data), *kept);
      // Marks the result as paid while its game is still on disk, so opening Classic must neither
      // resume nor pay it again.
      Profile().SetExtraItem("CLASSICRESULTPAID", 1);
      Profile().Save();
    }
    leaving == kDuringTheEndBonus ? player.CrashAndRestart() : player.Restart();

    player.Tap("main_menu/classic");
    if (leaving == kJustBeforeThePaidGameIsDeleted) {
      EXPECT_TRUE(player.Sees("board_size_popup"));
    } else {
      player.Tap("chance_popup/give_up");
      player.Until("result_popup/score");
      // The crash shows that the payment was already saved when the score appeared.
      player.CrashAndRestart();
    }
    const int best = Settings().GetInt("HighScore");
    EXPECT_GT(best, 22'000);
    // One coin for each full 400 points, so 22,400 points give 56; a second payment would double
    // that.
    EXPECT_EQ(Profile().coin, best / 400);
    EXPECT_FALSE(HasSave(player));
  }
}

}  // namespace
}  // namespace wc
