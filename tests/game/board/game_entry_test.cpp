/*
 * Enters games the way a player does, through menu taps, a given stage or a saved game, and checks
 * that a playable board follows or that a refusal leaves things as they were. A Player runs the
 * whole app; AwaitBoard has to come before the board's pictures are compared. ShownPicture reads
 * the screen and ModelPicture the rules, so their agreement shows that the view was built from the
 * right state.
 */
#include <gmock/gmock.h>

#include "board/controller/game_manager.h"
#include "board/rules/stage/stage_json.h"
#include "state/hub/data_manager.h"
#include "state/records/saved_game_file.h"
#include "support/player/board_play.h"
#include "ui/button_manager.h"

namespace wc {
namespace {

using testing::IsEmpty;

TEST(GameEntry, ClassicLeadsThroughTheBoardSizeToABoardThatPlays) {
  Player player;
  player.Tap("main_menu/classic");
  player.Tap("board_size_popup/4x4");
  AwaitBoard(player);
  const std::string start = ShownPicture();
  EXPECT_EQ(start, ModelPicture());
  // One move each way, so at least one of them changes the picture wherever the first blocks lie.
  for (DRAG_DIRECTION direction : kDirections) PlayMove(player, direction);
  EXPECT_NE(ShownPicture(), start);
  EXPECT_THAT(FindFlaws(), IsEmpty());
}

TEST(GameEntry, AStageShowsItsGoalCardAndEasesAfterRepeatedFailures) {
  // Two failures leave the 20 moves as they are, three and four give 25, and five give 30.
  for (const auto& [failCount, moves] : {std::pair{2, 20}, {3, 25}, {4, 25}, {5, 30}}) {
    Player player({.stage = WriteStageIndented(DrawStage("2 S W B3 / 4f 8t5 2v 2l2")),
                   .prepare = [failCount = failCount] { Profile().GetScore(0).failCount = failCount; }});
    // The card may already have moved on to its shelf when the test looks, so either form will do.
    EXPECT_TRUE(player.Sees("goal_card") || player.Sees("goal_card_shelf"));
    AwaitBoard(player);
    EXPECT_EQ(ShownPicture(), "2 S W B3 / 4f 8t5 2v 2l2");
    EXPECT_TRUE(player.Sees(std::to_string(moves))) << failCount;
    // Starting the stage counts as a play at once, before any move is made.
    EXPECT_EQ(Profile().GetScore(0).playCount, 1);
    EXPECT_THAT(FindFlaws(), IsEmpty());
  }
}

TEST(GameEntry, RefusedSpawnTablesLeaveTheProfileAndTheSavedGameAlone) {
  // Each way into a game meets tables that are absent and tables that cannot be used: an empty
  // list for one, broken JSON for the other.
  const struct {
    const char* button;
    std::optional<std::string> tables;
  } cases[] = {{"play", std::nullopt}, {"play", R"({"table": []})"}, {"classic", std::nullopt}, {"classic", "{"}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.button);
    Player player({.assets = {{StageKey(0, 0), EasyStage()}, {kSpawnTablesKey, each.tables}}});
    // A saved game is put in place first, so there is something that a failed start could
    // overwrite.
    WriteSavedGame(player.device.folders.data, ClassicGame("2 4"));
    const auto savedBefore = ReadSavedGame(player.device.folders.data);
    const std::string profileBefore = Profile().ToJson();

    player.Tap(std::string("main_menu/") + each.button);
    player.Tap("message_popup/ok");
    EXPECT_EQ(Profile().ToJson(), profileBefore);
    // The file is read again only after a restart, so a write made on leaving or on starting would
    // show as well.
    player.Restart();
    EXPECT_EQ(ReadSavedGame(player.device.folders.data), savedBefore);
  }
}

TEST(GameEntry, ARefusedNextStageIsNamedOnTheMainMenu) {
  Player player({.assets = {{StageKey(0, 1), std::nullopt}}, .stage = EasyStage()});
  AwaitBoard(player);
  Buttons().Button_Next();
  // The refused stage has index 1, and the message counts from one, hence 2.
  player.Until(Phrase("LOAD_FAIL_STAGE", 2));
  EXPECT_TRUE(player.Sees("main_menu"));
}

TEST(GameEntry, LosingFocusAtAnyMomentOfItLeavesAGameThatCanBePlayed) {
  Player player;
  WriteSavedGame(player.device.folders.data, ClassicGame("4 4"));
  player.Tap("main_menu/classic");
  while (Data_Manager::isSceneLoading) player.LoseFocus();
  // The lost focus may have opened the pause popup. It gets a second to settle and is closed with
  // the back key, as the move below needs a running board.
  if (player.Sees("pause_popup")) player.Wait(1), player.Back();
  PlayMove(player, DRAG_DIRECTION::LEFT);
  EXPECT_EQ(Hub().m_Score, 108);
}

}  // namespace
}  // namespace wc
