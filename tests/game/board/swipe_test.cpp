/*
 * Turns pointer events into moves and checks what counts as a swipe: its length, its direction,
 * where it begins and when it is refused. The fixture starts a stage with a single 2 and waits for
 * the board, so each test begins from the picture kUnmoved. Its Pointer sends one event and steps
 * one frame, which lets a test follow a press event by event. Most checks read ModelPicture, since
 * the model changes before the blocks have finished sliding.
 */
#include <gtest/gtest.h>

#include "board/controller/game_manager.h"
#include "board/input/touch_manager.h"
#include "board_view/grid/bg_panel_script.h"
#include "state/hub/data_manager.h"
#include "support/player/board_play.h"

namespace wc {
namespace {

using Kind = InputEvent::Kind;

constexpr Vec2 kOnBoard{360, 640};
// The last row of a picture is the bottom one: here the 2 stands one row up, and ". 2" has it on
// the floor.
constexpr char kUnmoved[] = ". 2 / .";

class Swipes : public testing::Test {
 protected:
  Swipes() { AwaitBoard(player); }

  // Points count from the top left.
  void Pointer(Kind kind, Vec2 point) {
    player.SendPointer(kind, point);
    player.Step();
  }

  Player player{{.stage = StageText(kUnmoved)}};
};

TEST(Swipe, TheLongerSideOfALongEnoughDragFromTheBoardGivesTheDirection) {
  // The limit in this window is 20: a drag of 19 does nothing, one of 20 moves. The longer side
  // decides, so (30, -31) goes up, y counting downwards, and the tie (-30, 30) goes left. Where
  // the drag begins matters, not where it leads.
  const struct {
    const char* name;
    Vec2 from, way;
    const char* after;
  } cases[] = {
      {"too short", kOnBoard, {19, 0}, kUnmoved},
      {"just long enough", kOnBoard, {20, 0}, ". . . 2 / ."},
      {"mostly up", kOnBoard, {30, -31}, ". 2 / . / . / ."},
      {"down", kOnBoard, {0, 40}, ". 2"},
      {"an exact diagonal is sideways", kOnBoard, {-30, 30}, "2 / ."},
      {"from outside the board", {4, 640}, {300, 0}, kUnmoved},
  };
  for (const auto& each : cases) {
    // A new player for each case, because a swipe that counts changes the board.
    Player player({.stage = StageText(kUnmoved)});
    AwaitBoard(player);
    player.Drag(each.from, each.from + each.way, 1);
    EXPECT_EQ(ModelPicture(), each.after) << each.name;
  }
}

TEST(Swipe, TheDistanceIsPartOfACellInAWindowOfAnySize) {
  for (const IntVec2 size : {IntVec2{270, 480}, {720, 1680}, {1920, 1080}, {2160, 3840}}) {
    Player player({.windowSize = size, .stage = StageText("2", {.side = 8})});
    // The width of a cell is measured on the screen, as the distance in pixels between two
    // neighbouring background cells, so it follows the window as the swipe distance must.
    const auto columnAt = [](int x) { return Player::PointAt(BackgroundCell({x, 0}).node().WorldPosition()).x; };
    const float share = Touch_Manager::SwipeDistance() / (columnAt(1) - columnAt(0));
    EXPECT_GT(share, 0.2f) << size.x;
    EXPECT_LT(share, 0.6f) << size.x;
  }
}

TEST_F(Swipes, APressMakesOneMoveHoweverFarItGoesOn) {
  Pointer(Kind::kPointerDown, kOnBoard);
  // 10 is too short and 60 makes the move to the right. The next two would be a swipe down and one
  // to the left if the same press could give more.
  for (const Vec2 way : {Vec2{10, 0}, {60, 0}, {60, 200}, {-200, 0}}) Pointer(Kind::kPointerMove, kOnBoard + way);
  EXPECT_EQ(ModelPicture(), ". . . 2 / .");
}

TEST_F(Swipes, ThePictureAnswersWithinTwoFrames) {
  Pointer(Kind::kPointerDown, kOnBoard);
  Pointer(Kind::kPointerMove, kOnBoard + Vec2{60, 0});
  // Pointer has already stepped the frame that received the move; these are the two after it.
  player.Step();
  player.Step();
  EXPECT_EQ(ShownPicture(), "a block between cells");
}

TEST_F(Swipes, RefusingInputEndsThePress) {
  Pointer(Kind::kPointerDown, kOnBoard);
  // Input is refused for a single frame while the finger is down. That ends the press for good, so
  // the long move afterwards needs a new press to count.
  Hub().isBlokingAction = true;
  player.Step();
  Hub().isBlokingAction = false;
  Pointer(Kind::kPointerMove, kOnBoard + Vec2{100, 0});
  EXPECT_EQ(ModelPicture(), kUnmoved);
}

TEST_F(Swipes, ATutorialPageLetsOnlyItsDirectionThrough) {
  int completed = 0;
  Hub().m_Touch_Manager->tutorialFilter = TutorialEnum::TOUCH_LEFT;
  Hub().m_Touch_Manager->tutorialComplete = [&] { ++completed; };
  Pointer(Kind::kPointerDown, kOnBoard);
  Pointer(Kind::kPointerMove, kOnBoard + Vec2{100, 0});
  EXPECT_EQ(ModelPicture(), kUnmoved);
  // The refused swipe to the right has not used up the press: the same finger, now to the left of
  // where it began, makes the move and completes the page once.
  Pointer(Kind::kPointerMove, kOnBoard - Vec2{100, 0});
  EXPECT_EQ(ModelPicture(), "2 / .");
  EXPECT_EQ(completed, 1);
}

TEST_F(Swipes, TheBackKeyPausesAndResumesAndThePausedBoardStandsStill) {
  player.Back();
  player.Until("pause_popup");
  player.Wait(1);
  Hub().cannotMove = false;  // as the hammer's delayed release does
  player.Swipe(DRAG_DIRECTION::LEFT);
  EXPECT_EQ(ModelPicture(), kUnmoved);
  player.Back();
  player.UntilGone("pause_popup");
  // The same direction that did nothing during the pause works now, so it was the pause that held
  // the board.
  PlayMove(player, DRAG_DIRECTION::LEFT);
  EXPECT_EQ(ModelPicture(), "2 / .");
}

}  // namespace
}  // namespace wc
