/*
 * Plays boards into a loss and checks the popup that then offers to go on: its price, reason,
 * remedy and clock, and what follows when the player accepts or gives up. Each test starts a
 * Player on a prepared board, loses with one swipe to the left and works through the popups.
 * Results are read from the screen, from Hub and Profile and from the board, some of them after a
 * restart to see what was stored. AwaitBoard comes between accepting and looking at the board,
 * which changes over time.
 */
#include <gmock/gmock.h>

#include "board/input/touch_manager.h"
#include "engine/scene/clock.h"
#include "game/items/item_play.h"
#include "ui/main_scene/main_scene_script.h"
#include "ui/popups/popup_helper.h"

namespace wc {
namespace {

using enum DRAG_DIRECTION;
using testing::HasSubstr;
using testing::IsEmpty;

void LoseBySwipingLeft(Player& player) {
  // The board must be lost after this one move, since the wait is for a button of the popup.
  PlayMove(player, LEFT);
  player.Until("chance_popup/continue");
}

// No two neighbours are equal, nor will be after a swipe to the left has filled the one gap with something small.
std::string NearlyStuck(int side) {
  std::string picture;
  for (int y = side - 1; y > 0; --y) {
    for (int x = 0; x < side; ++x) picture += (x + y) % 2 ? "32 " : "64 ";
    picture += "/ ";
  }
  // The last row slides one cell, so it needs values of its own: 32 and 64 would come to lie under
  // their equals. For side 4 it is ". 128 256 128", below "32 64 32 64".
  picture += ".";
  for (int x = 1; x < side; ++x) picture += x % 2 ? " 128" : " 256";
  return picture;
}

TEST(Continue, CostsTheSalePriceFirstAndThenTheFullOne) {
  Player player({.stage = HopelessStage()});
  LoseBySwipingLeft(player);
  const int salePrice = Setting("GOLD_CONTINUE_SALE"), price = Setting("GOLD_CONTINUE");
  // One coin short of both prices: the sale leaves price - 1, so the second offer cannot be paid.
  // It also shows that a double tap pays once.
  SetGold(salePrice + price - 1);
  EXPECT_THAT(player.TextOf("chance_popup/continue"), HasSubstr(std::to_string(salePrice)));
  DoubleTap(player, "chance_popup/continue");
  EXPECT_EQ(Profile().Coin(), price - 1);

  LoseGame(player);
  player.Tap("chance_popup/continue");
  player.Until(Phrase("NEED_GOLD"));
  EXPECT_EQ(player.TextOf("chance_popup/price"), std::to_string(price));
  EXPECT_FALSE(player.Sees("sale_price"));
  EXPECT_EQ(Profile().Coin(), price - 1);

  // The popup is still open after the refusal, so the same button works now. A count of 2 means
  // that the refused tap was not counted.
  SetGold(price);
  player.Tap("chance_popup/continue");
  AwaitBoard(player);
  EXPECT_EQ(Hub().m_Continue_Count, 2);
  player.CrashAndRestart();
  EXPECT_EQ(Profile().Coin(), 0);
}

TEST(Continue, NamesTheFirstCauseAndUndoesThemAll) {
  const struct {
    const char *name, *picture;
    int moves;
    const char* reasonKey;
    bool addsMoves, addsTurns;
    int blocksLeft;
  } kCases[]{
      {"moves", ". 2 4", 1, "CHANCE_01", true, false, 3},
      {"time bomb", ". 8t1 4", 9, "CHANCE_09", false, true, 3},
      {"stuck", kNearlyStuck, 9, "CHANCE_02", false, false, 13},
      {"stuck on the last move", kNearlyStuck, 1, "CHANCE_02", true, false, 13},
      {"all three", "8t1 16 8 16 / 16 8 16 8 / 8 16 8 16 / . 32 64 32", 1, "CHANCE_09", true, true, 13},
  };
  for (const auto& each : kCases) {
    SCOPED_TRACE(each.name);
    Player player({.assets = {PlainSpawns()},
                   .gold = 9999,
                   .stage = StageText(each.picture, {.moves = each.moves, .spawns = 1})});
    LoseBySwipingLeft(player);
    EXPECT_EQ(player.TextOf("chance_popup/reason"), Phrase(each.reasonKey));
    EXPECT_THAT(FindFlaws(), IsEmpty());
    player.Tap("chance_popup/continue");
    // While moves or turns are being added the board takes no swipes; where only blocks are
    // removed it takes them right after the tap.
    EXPECT_EQ(Touch_Manager::TakesSwipes(), !each.addsMoves && !each.addsTurns);

    AwaitBoard(player);
    // Added moves start from zero, as the swipe used the only one. Otherwise that swipe just
    // counts: 9 becomes 8.
    const int movesLeft = each.addsMoves ? Setting("CONTINUE_ADD_MOVE") : each.moves - 1;
    EXPECT_EQ(player.TextOf("move_box/moves"), std::to_string(movesLeft));
    EXPECT_EQ(BlocksOnBoard(), each.blocksLeft);
    EXPECT_EQ(ShownPicture(), ModelPicture());
    if (each.addsTurns) {
      EXPECT_THAT(ShownPicture(), HasSubstr(fmt::format("8t{}", Setting("CONTINUE_ADD_TIMEBOMB"))));
    }
    PlayMove(player, RIGHT);
    EXPECT_EQ(Board().GetLeftMove(), movesLeft - 1);
  }
}

TEST(Continue, AShuffleDuringTheCountUpLeavesTheTimeBombTrue) {
  Player player({.gold = 9999, .stage = StageText(". 8t1 4"), .prepare = Owning({1, 0, 0, 0, 0})});
  LoseBySwipingLeft(player);
  player.Tap("chance_popup/continue");
  player.Tap("shuffle");
  AwaitBoard(player);
  EXPECT_EQ(ShownPicture(), ModelPicture());
}

TEST(Continue, FreesAClassicBoardByItsSize) {
  // The spawn after the swipe has filled the gap, so the count starts from a full board: 16 - 6 =
  // 10 blocks for side 4, but 64 - 6 = 58 for side 8.
  for (const auto& [side, removed] : {std::pair{4, 6}, {5, 9}, {6, 12}, {8, 6}}) {
    SCOPED_TRACE(side);
    Player player({.gold = 9999});
    StartClassic(player, ClassicGame(NearlyStuck(side), side));
    LoseBySwipingLeft(player);
    EXPECT_EQ(player.TextOf("chance_popup/remedy"), Phrase("CHANCE_06", removed));
    player.Tap("chance_popup/continue");
    AwaitBoard(player);
    EXPECT_EQ(BlocksOnBoard(), side * side - removed);
    EXPECT_EQ(ShownPicture(), ModelPicture());
  }
}

TEST(LastChance, CountsDownToGivingUpAndCanBeHurried) {
  Player player({.stage = HopelessStage()});
  LoseBySwipingLeft(player);
  player.Wait(2);
  EXPECT_EQ(player.TextOf("chance_popup/clock"), "9");
  player.Wait(1);
  EXPECT_EQ(player.TextOf("chance_popup/clock"), "8");
  // Only 0.1 seconds of waiting lie between the readings 8 and 6; the rest comes from hurrying.
  // After that the clock runs at its usual pace and gives up by itself.
  player.Back();
  player.Tap("chance_popup/skip");
  player.Wait(0.1f);
  EXPECT_EQ(player.TextOf("chance_popup/clock"), "6");
  player.Wait(5.5f);
  EXPECT_EQ(player.TextOf("chance_popup/clock"), "1");
  player.Wait(1);
  EXPECT_FALSE(player.Sees("chance_popup"));
  EXPECT_TRUE(player.Sees("failed_popup"));
}

TEST(GivingUp, AStageStoresItsTimeShowsWhatWasLeftAndOffersARetry) {
  // The only move joins the 4s into one of the three 8s wanted, so the failed popup has to show "8
  // X 2".
  const StageSketch sketch{.mission = MapMissionType::Basic, .moves = 1, .goals = {{8, 3}}};
  Player player({.stage = StageText("4 4 2", sketch)});
  player.Wait(7);
  LoseBySwipingLeft(player);
  DoubleTap(player, "chance_popup/give_up");
  const double played = Clock::Now() - Hub().stageStartTime;
  player.Wait(1);
  EXPECT_EQ(PopupHelper::popupStack.size(), 1u);
  EXPECT_EQ(player.TextOf("failed_popup/reason"), Phrase("CHANCE_01"));
  EXPECT_EQ(player.TextOf("failed_popup/goal_1"), "8 X 2");
  EXPECT_THAT(FindFlaws(), IsEmpty());

  DoubleTap(player, "failed_popup/retry");
  player.UntilGone("failed_popup");
  AwaitBoard(player);
  EXPECT_EQ(ShownPicture(), "4 4 2");
  player.CrashAndRestart();
  // The seven seconds of waiting make a time stored twice, by the double tap, fall far outside the
  // tolerance.
  EXPECT_NEAR(Profile().GetScore(0).totalPlayTime, played - 0.5, 0.7);
  EXPECT_EQ(Profile().GetScore(0).failCount, 1);
}

TEST(GivingUp, HomeAndTheBackKeyLeadToTheStageList) {
  for (const bool byKey : {false, true}) {
    Player player({.stage = HopelessStage()});
    LoseBySwipingLeft(player);
    player.Tap("chance_popup/give_up");
    player.Wait(1);
    byKey ? player.Back() : player.Tap("failed_popup/home");
    EXPECT_EQ(MainSceneScript::mode, GameMode::StageSelect);
  }
}

TEST(GivingUp, AClassicGameGoesOnToItsEndBonus) {
  Player player;
  StartClassic(player, kNearlyStuck);
  LoseBySwipingLeft(player);
  const int score = Hub().m_Score;
  DoubleTap(player, "chance_popup/give_up");
  EXPECT_FALSE(player.Sees("chance_popup"));
  player.Until([score] { return Hub().m_Score > score; }, "the end bonus");
}

}  // namespace
}  // namespace wc
