/*
 * Merges two 8192 tiles into the 16384 dragon and follows what comes after: the ending popup, the
 * dragon's flight and the result that pays. The first case measures the flight and shows that
 * input leaves the board alone meanwhile. The second reaches the popup by several routes and
 * expects the same outcome from each, read back after a crash.
 */
#include <cmath>

#include "engine/assets/phrases.h"
#include "engine/scene/world.h"
#include "game/items/item_play.h"
#include "game/results/results.h"
#include "rewards/ending/ending_popup.h"
#include "rewards/results/result_screen.h"
#include "ui/popups/popup_helper.h"

namespace wc {
namespace {

float Apart(const Node& a, const Node& b) {
  const Vec2 way = a.WorldPosition() - b.WorldPosition();
  return std::hypot(way.x, way.y);
}

TEST(Ending, TheDragonFliesFromItsCellToTheWholeChorus) {
  Player player;
  StartClassic(player, ". . . . / . . . . / . . . . / . 8192 8192 .");
  PlayMove(player, DRAG_DIRECTION::RIGHT);
  player.Wait(0.5f);
  const EndingPopup& ending = *World::FindShown("ending_popup")->Get<EndingPopup>();
  EXPECT_EQ(player.TextOf("ending_popup/dragon"), "16384");
  // The pair meets in the fourth column of the last row, which is cell {3, 0}: y counts up from
  // the bottom.
  EXPECT_LT(Apart(*ending.flyer, BackgroundCell({3, 0}).node()), 1e-4f);

  const std::string board = ModelPicture();
  player.Swipe(DRAG_DIRECTION::LEFT);
  player.Back();
  player.Until([&] { return Apart(*ending.flyer, *ending.Destination) < 1.05f; });
  // The dragon has almost arrived, and singer_2 must still be hidden.
  EXPECT_FALSE(player.Sees("ending_popup/singer_2"));
  EXPECT_EQ(ModelPicture(), board);

  player.Wait(8);
  EXPECT_LT(Apart(*ending.flyer, *ending.Destination), 1e-4f);
  EXPECT_NEAR(ending.flyer->scale.x, 1.5f, 0.01f);
  EXPECT_TRUE(player.Sees("ending_popup/singer_8192"));
  EXPECT_TRUE(player.Sees(Phrase("ENDING_DESC")));
  EXPECT_THAT(Hub().Cell_Count, testing::Each(testing::Gt(0)));
  EXPECT_THAT(FindFlaws(), testing::IsEmpty());
}

TEST(Ending, HoweverItComesItLeadsToOneResultThatPaysOnce) {
  // In the stuck case the last row becomes 16384 64 32 and one gap. A 2 or 4 there leaves no move,
  // so a lost game and the ending meet in the same turn.
  const struct {
    const char* name;
    const char* board;
    bool pausesDuringSlide = false;
  } kCases[]{
      {"two peacocks", "8192 8192"},
      {"two dragons at once", "8192 8192 . . / 8192 8192 . ."},
      {"the merge leaves the board stuck", "8 16 8 16 / 16 8 16 8 / 8 16 8 16 / 8192 8192 64 32"},
      {"paused during the slide", "8192 8192", true},
  };
  for (const auto& [name, board, pausesDuringSlide] : kCases) {
    SCOPED_TRACE(name);
    Player player({.gold = 7});
    StartClassic(player, board);
    if (pausesDuringSlide) {
      // Starts the move without waiting for it to settle, so that Back opens the pause menu while
      // the tiles slide.
      Board().MovePanel(DRAG_DIRECTION::LEFT);
      player.Back();
      player.Until("pause_popup");
    } else {
      player.Swipe(DRAG_DIRECTION::LEFT);
    }
    player.Wait(9);
    ASSERT_EQ(PopupHelper::popupStack.size(), 1) << DescribeScreen();
    DoubleTap(player, "ending_popup/bow");
    player.Until("result_popup");
    player.Wait(5);
    ASSERT_EQ(PopupHelper::popupStack.size(), 1) << DescribeScreen();

    // Read before the crash, which takes the popup away.
    const int score = NumberAt(player, "result_popup/score"), earned = NumberAt(player, "result_popup/earned");
    EXPECT_GT(score, 2 * 16384) << "the merge and the end bonus";
    player.CrashAndRestart();
    EXPECT_EQ(Profile().Coin(), 7 + earned);
    EXPECT_EQ(Settings().GetInt(kHighScoreKey), score);
    EXPECT_FALSE(Hub().LoadDataCheck());
  }
}

}  // namespace
}  // namespace wc
