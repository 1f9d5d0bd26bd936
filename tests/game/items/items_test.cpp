/*
 * Uses items in running games and checks when one is spent, what it does to the board and when
 * swipes are taken again. The board is read both as shown and as the model holds it, and the stock
 * comes from the profile. Several tests tap twice or at a bad moment, because an item must not be
 * lost to a tap that has no effect.
 */
#include <gmock/gmock.h>

#include "board/input/touch_manager.h"
#include "board/rules/stage/stage_json.h"
#include "game/items/item_play.h"

namespace wc {
namespace {

using enum DRAG_DIRECTION;
using testing::ElementsAre;
using testing::IsEmpty;

// The bottom row offers the four kinds of target: a 2, a stone, an empty cell with a floor of
// level 2, and a bare cell. Only the animal and the floor use up the hammer, which turns the badge
// from "1" to "+".
TEST(Hammer, IsSpentOnlyWhereItHits) {
  const struct {
    const char* name;
    IntVector cell;
    const char* after;
    int floorLeft;  // of the third cell
    const char* badge;
    int countedUses;
  } kCases[]{
      {"an animal", {0, 0}, "4 / . S", 2, "+", 0},
      {"a stone", {1, 0}, "4 / 2 S", 2, "1", 0},
      {"a floor", {2, 0}, "4 / 2 S", 1, "+", 1},
      {"an empty cell", {3, 0}, "4 / 2 S", 2, "1", 0},
  };
  for (const auto& each : kCases) {
    SCOPED_TRACE(each.name);
    Player player({.stage = StageText("4 / 2 S ._2"), .prepare = Owning({0, 0, 0, 0, 1})});
    AwaitBoard(player);
    TapCell(player, each.cell);  // not armed yet
    DoubleTap(player, "hammer");
    EXPECT_TRUE(player.Sees(Phrase("HAMMER_HINT")));
    EXPECT_THAT(FindFlaws(), IsEmpty());
    TapCell(player, each.cell);
    // The 4 on this cell appears in every expected picture, so a hammer that was still armed would
    // be noticed.
    TapCell(player, {0, 1});  // no longer armed
    player.Wait(0.7f);
    EXPECT_FALSE(player.Sees("hammer_hint"));
    // After the tap swipes stay off for a rest: still refused at 0.7 s, accepted at 1.1 s. This
    // holds for a miss as well.
    EXPECT_FALSE(Touch_Manager::TakesSwipes());
    player.Wait(0.4f);
    EXPECT_TRUE(Touch_Manager::TakesSwipes());
    EXPECT_EQ(ShownPicture(), each.after);
    EXPECT_EQ(BackgroundCell({2, 0}).floor, each.floorLeft);
    EXPECT_EQ(player.TextOf("hammer/count"), each.badge);
    EXPECT_EQ(Profile().GetScore(0).itemUseCount[4], each.countedUses);
  }
}

TEST(Hammer, SwipesStayOffWhileItIsArmedOrAPopupIsOpen) {
  Player player({.stage = StageText(". 2"), .prepare = Owning({0, 0, 0, 0, 1})});
  AwaitBoard(player);
  player.Tap("hammer");
  player.Tap("hammer_hint/cancel");
  player.Tap("hammer");
  // The wait outlasts the rest started by the cancel. The end of that rest must not switch swipes
  // on while the hammer is armed again.
  player.Wait(1.5f);
  EXPECT_FALSE(Touch_Manager::TakesSwipes()) << "armed again during the rest";

  player.Tap("mission");
  player.UntilGone("goal_card");
  EXPECT_FALSE(Touch_Manager::TakesSwipes()) << "a popup came and went";

  player.Tap("hammer_hint/cancel");
  // No shuffle is owned, so this opens the store during the rest that follows the second cancel.
  player.Tap("shuffle");
  player.Wait(1.5f);
  EXPECT_FALSE(Touch_Manager::TakesSwipes()) << "the store opened during the rest";
  player.Back();
  PlayMove(player, LEFT);
  EXPECT_EQ(ShownPicture(), "2");
  EXPECT_THAT(OwnedItems(), ElementsAre(0, 0, 0, 0, 1));
}

TEST(Hammer, TheBackKeyPutsItBackBeforeItPauses) {
  Player player({.stage = StageText(". 2"), .prepare = Owning({0, 0, 0, 0, 1})});
  AwaitBoard(player);
  player.Tap("hammer");
  // The first press only disarms the hammer; pausing takes a second one.
  player.Back();
  EXPECT_FALSE(player.Sees("hammer_hint"));
  EXPECT_FALSE(player.Sees("pause_popup"));

  player.Back();
  player.Tap("pause_popup/resume");
  player.UntilGone("pause_popup");
  // Lets the rest pass, so that the move is not refused.
  player.Wait(1.1f);
  PlayMove(player, LEFT);
  EXPECT_EQ(ShownPicture(), "2");
  EXPECT_THAT(OwnedItems(), ElementsAre(0, 0, 0, 0, 1));
}

TEST(ExtraMoves, AreCountedUpOneByOneWhileAllElseWaits) {
  Player player({.stage = StageText(". 2", {.moves = 2}), .prepare = Owning({1, 0, 0, 2, 0})});
  AwaitBoard(player);
  // Two are owned and the button is tapped twice, but only one is spent: the second tap comes
  // while the first is still being counted up. The shuffle and the swipe that follow are ignored
  // for the same reason.
  DoubleTap(player, "add_moves");
  player.Tap("shuffle");
  player.Swipe(LEFT);
  for (int shown = 3; shown <= 2 + Setting("ITEM_ADD_MOVE"); ++shown) {
    // Waits for each number in turn, so a display that jumped straight to the final count would
    // not pass.
    player.Until([&] { return player.TextOf("move_box/moves") == std::to_string(shown); });
  }
  AwaitBoard(player);
  EXPECT_EQ(Board().GetLeftMove(), 2 + Setting("ITEM_ADD_MOVE"));
  EXPECT_EQ(ShownPicture(), ". 2");
  EXPECT_THAT(OwnedItems(), ElementsAre(1, 0, 0, 1, 0));
  EXPECT_THAT(Profile().GetScore(0).itemUseCount, ElementsAre(0, 0, 0, 1, 0));
}

TEST(Shuffle, MovesTheAnimalsAndCostsNoMove) {
  Player player({.stage = StageText("2 4 8 16 / S 32 64"), .prepare = Owning({3, 0, 0, 0, 0})});
  AwaitBoard(player);
  DoubleTap(player, "shuffle");
  player.Wait(1);
  EXPECT_NE(ShownPicture(), "2 4 8 16 / S 32 64");
  EXPECT_EQ(ShownPicture(), ModelPicture());
  // Six animals and the stone: a shuffle neither adds nor loses a block.
  EXPECT_EQ(BlocksOnBoard(), 7);
  EXPECT_EQ(player.TextOf("move_box/moves"), "20");
  // Unlike the extra moves, both taps count here, so three become one and the use count is 2.
  EXPECT_EQ(player.TextOf("shuffle/count"), "1");
  EXPECT_THAT(Hub().m_itemUseCount, ElementsAre(2, 0, 0, 0, 0));
}

// A double tap still costs just one item. Nothing is spent when no block has the value, as with 4s
// in "2 8", or when the removal would empty the board, as with "2 . 2".
TEST(Removal, IsSpentOnlyWhenSomeGoAndSomeStay) {
  const struct {
    const char *control, *before, *after;
    ItemCounts owned;
  } kCases[]{
      {"remove_2", "2 4 2 8", ". 4 . 8", {0, 1, 2, 0, 0}},
      {"remove_4", "2 4 2 8", "2 . 2 8", {0, 2, 1, 0, 0}},
      {"remove_2", "2 . 2", "2 . 2", {0, 2, 2, 0, 0}},
      {"remove_4", "2 8", "2 8", {0, 2, 2, 0, 0}},
  };
  for (const auto& each : kCases) {
    SCOPED_TRACE(each.before);
    Player player({.prepare = Owning({0, 2, 2, 0, 0})});
    StartClassic(player, each.before);
    DoubleTap(player, each.control);
    player.Wait(1);
    EXPECT_EQ(ShownPicture(), each.after);
    EXPECT_EQ(OwnedItems(), each.owned);
    EXPECT_EQ(player.TextOf("shuffle/count"), "0");
  }
}

TEST(Items, NoneIsWastedOnAGameThatTheSlidingMoveHasDecided) {
  Player player({.stage = HopelessStage(), .prepare = Owning({1, 0, 0, 1, 1})});
  AwaitBoard(player);
  player.Swipe(LEFT);
  // The taps go to the buttons' positions while the move is still sliding. That move has already
  // lost the stage, so nothing may be spent or armed.
  for (const char* item : {"add_moves", "shuffle", "hammer"}) player.TapAt(player.PointOf(item));
  player.Until("chance_popup");
  EXPECT_THAT(OwnedItems(), ElementsAre(1, 0, 0, 1, 1));
  EXPECT_FALSE(player.Sees("hammer_hint"));
}

TEST(Items, AStageCanForbidThem) {
  StageData stage = DrawStage("2");
  stage.itemLimit_Hammer = stage.itemLimit_Shuffle = true;
  Player player({.stage = WriteStageIndented(stage)});
  AwaitBoard(player);
  EXPECT_FALSE(player.CanTap("hammer"));
  EXPECT_FALSE(player.CanTap("shuffle"));
  // The item without a limit stays usable, which shows that the limits apply one by one.
  EXPECT_TRUE(player.CanTap("add_moves"));
}

}  // namespace
}  // namespace wc
