/*
 * Walks through the pause popup's buttons on a running stage, using the moves left and the play
 * count to tell resuming from retrying.
 */
#include <gmock/gmock.h>

#include "board/controller/game_manager.h"
#include "state/hub/data_manager.h"
#include "support/player/board_play.h"

namespace wc {
namespace {

using testing::IsEmpty;

TEST(Pause, ResumesRetriesAndLeavesAStage) {
  Player player({.stage = StageText(". . . 2")});
  PlayMove(player, DRAG_DIRECTION::LEFT);
  const int movesLeft = Board().GetLeftMove();

  player.Tap("hud/pause");
  player.Tap("pause_popup/help");
  player.Tap("help_popup/close");
  player.UntilGone("help_popup");
  EXPECT_THAT(FindFlaws(), IsEmpty());
  player.Tap("pause_popup/resume");
  PlayMove(player, DRAG_DIRECTION::RIGHT);
  // movesLeft was read after the first move, so resuming and playing a second gives one less,
  // while the retry below gives one more, the full number.
  EXPECT_EQ(Board().GetLeftMove(), movesLeft - 1);

  player.Back();
  player.Tap("pause_popup/retry");
  player.Until([] { return Profile().GetScore(0).playCount == 2; });
  AwaitBoard(player);
  EXPECT_EQ(Board().GetLeftMove(), movesLeft + 1);

  player.Back();
  player.Tap("pause_popup/home");
  player.Until([&] { return player.CanTap("stage_list/stage_1"); });
}

TEST(Pause, CannotThrowAClearedStageAway) {
  for (const std::string button : {"home", "retry"}) {
    Player player({.stage = EasyStage()});
    AwaitBoard(player);
    player.Back();
    // Set after the popup is open, so its buttons are still there to tap but must no longer load a
    // scene.
    Board().currentSimulator->missionClear = true;
    player.Tap("pause_popup/" + button);
    EXPECT_FALSE(Data_Manager::isSceneLoading) << button;
    player.UntilGone("pause_popup");
  }
}

}  // namespace
}  // namespace wc
