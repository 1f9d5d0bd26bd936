/*
 * Buys items in the store popup and on the goal card's shelf, then checks gold, badges and the
 * saved profile. Gold is set to the exact amount that separates a purchase that succeeds from one
 * that fails, and fast double taps try to buy or open twice.
 */
#include <gmock/gmock.h>

#include "game/items/item_play.h"

namespace wc {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(ItemStore, SellsFourOfTheMissingItemAndKeepsItsBooks) {
  const struct {
    const char *control, *priceKey;
    bool isClassic;
    ItemCounts bought;
  } kCases[]{
      {"shuffle", "ITEM_SHUFFLE", false, {4, 0, 0, 0, 0}}, {"remove_2", "ITEM_C_DEL_2", true, {0, 4, 0, 0, 0}},
      {"remove_4", "ITEM_C_DEL_4", true, {0, 0, 4, 0, 0}}, {"add_moves", "ITEM_MOVE", false, {0, 0, 0, 4, 0}},
      {"hammer", "ITEM_REMOVE", false, {0, 0, 0, 0, 4}},
  };
  for (const auto& each : kCases) {
    SCOPED_TRACE(each.control);
    // Owning nothing matters here: with a stock of 0, tapping the control opens the store and does
    // not use the item.
    Player player({.stage = each.isClassic ? "" : StageText("2 4"), .prepare = Owning({})});
    each.isClassic ? StartClassic(player, "2 4") : AwaitBoard(player);
    const int price = Setting(each.priceKey);
    // Enough for one purchase but one gold short of two. The first tap leaves price - 1, so the
    // second must be refused without changing anything.
    SetGold(2 * price - 1);
    DoubleTap(player, each.control);
    DoubleTap(player, "item_buy_popup/buy");  // the second is one gold short
    player.Wait(0.5f);
    EXPECT_TRUE(player.Sees(Phrase("NEED_GOLD")));
    EXPECT_EQ(player.TextOf("buy/price"), std::to_string(price));
    EXPECT_EQ(player.TextOf("item_buy_popup/amount"), std::to_string(price - 1));
    EXPECT_THAT(FindFlaws(), IsEmpty());

    player.Tap("item_buy_popup/close");
    AwaitBoard(player);
    EXPECT_EQ(Hub().state, MENU_STATE::NONE);
    EXPECT_EQ(player.TextOf(std::string("hud/") + each.control + "/count"), "4");
    // Restarting after a crash shows that both the items and the payment had been saved by the
    // purchase itself.
    player.CrashAndRestart();
    EXPECT_EQ(OwnedItems(), each.bought);
    EXPECT_EQ(Profile().Coin(), price - 1);
  }
}

TEST(ItemStore, TheGoalCardsShelfSellsForTheLastGoldAndWaitsForThePlayer) {
  Player player({.stage = StageText("2 4"), .prepare = Owning({0, 0, 0, 1, 0})});
  SetGold(Setting("ITEM_SHUFFLE") + Setting("ITEM_REMOVE"));
  player.Tap("shelf/buy");
  player.Tap("shelf/pick_hammer");
  player.Tap("shelf/buy");
  // The goal card normally leaves by itself. After a purchase it must still be open five seconds
  // later, until play is tapped.
  player.Wait(5);
  EXPECT_EQ(player.TextOf("goal_card_shelf/amount"), "0");
  // The shelf starts on the shuffle, so the first purchase goes there and the second to the picked
  // hammer.
  EXPECT_THAT(OwnedItems(), ElementsAre(4, 0, 0, 1, 4));
  EXPECT_THAT(FindFlaws(), IsEmpty());

  DoubleTap(player, "goal_card_shelf/play");
  player.UntilGone("goal_card_shelf");
  EXPECT_EQ(player.TextOf("hammer/count"), "4");
}

}  // namespace
}  // namespace wc
