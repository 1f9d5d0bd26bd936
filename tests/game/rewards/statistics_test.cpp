/*
 * Checks the statistics window and its animal cards from the places that open them: the main menu,
 * the pause menu and the result. Profiles are filled in before the start or by a short game, and
 * the texts and gauges on the screen are compared with them. BackOutOf closes one popup at a time,
 * and Hub().state then tells which screen has taken over.
 */
#include <algorithm>

#include "board_view/blocks/value_index.h"
#include "engine/assets/phrases.h"
#include "game/items/item_play.h"
#include "game/results/results.h"
#include "rewards/results/result_screen.h"
#include "rewards/statistics/costume_progress.h"

namespace wc {
namespace {

using testing::IsEmpty;

void BackOutOf(Player& player, std::string_view popup) {
  // Gives the popup time to finish opening before the key, as the wait at the end does for the
  // screen below.
  player.Wait(0.5f);
  player.Back();
  player.UntilGone(popup);
  player.Wait(0.1f);
}

TEST(Statistics, ProgressIsRoundedDownAndStopsAtTheGoal) {
  // 3 of 7 is 42.86 and shows as 42; 999 of 1000 stays at 99, so 100 means that the goal is met. A
  // goal of 0 counts as reached.
  const std::pair<CostumeProgress, int> kCases[]{
      {{50, 200}, 25}, {{201, 200}, 100}, {{3, 7}, 42}, {{999, 1000}, 99}, {{5, 0}, 100}};
  for (const auto& [progress, percent] : kCases) EXPECT_EQ(progress.Percent(), percent) << progress.made;
}

TEST(Statistics, TheMainMenuShowsTheProfileBeforeAnyGame) {
  Player player({.gold = 7, .prepare = [] {
                   Settings().SetInt(kHighScoreKey, 31416);
                   // One above the goal for the first animal, a single copy of the second and none
                   // of the third: below they show a star, a gauge without a star, and nothing.
                   Profile().numCell[0] = GameData().hiddenCellTable[0] + 1;
                   Profile().numCell[1] = 1;
                 }});
  player.Tap("main_menu/stats");
  player.Tap("DescriptionWindow/share");
  EXPECT_EQ(player.TextOf("DescriptionWindow/best"), "31416");
  EXPECT_EQ(player.TextOf("animal_2/gauge"), "100%");
  EXPECT_TRUE(Hub().CheckSuperCellNumber(2));
  EXPECT_TRUE(player.Sees("animal_2/star"));
  EXPECT_FALSE(player.Sees("animal_4/star"));
  EXPECT_TRUE(player.Sees("animal_4/gauge"));
  EXPECT_FALSE(player.Sees("animal_8/gauge"));
  EXPECT_FALSE(player.Sees("animal_8/portrait"));
  player.Until(Phrase("SHARE_COPIED"));
  // Sharing from this window pays no gold.
  EXPECT_EQ(Profile().Coin(), 7);
  EXPECT_THAT(FindFlaws(), IsEmpty());
}

TEST(Statistics, EachAnimalOpensItsOwnCardOnce) {
  Player player({.prepare = [] { std::fill_n(Profile().numCell.begin(), kMusicLayerCount, 1); }});
  player.Tap("main_menu/stats");
  for (int slot = 0; slot < kMusicLayerCount; ++slot) {
    DoubleTap(player, fmt::format("animal_{}/portrait", kSlotValues[slot]));
    player.Wait(0.4f);
    EXPECT_EQ(player.TextOf("animal_card_popup/portrait"), std::to_string(kSlotValues[slot]));
    // Slot 0 reads MYPAGE_03 and MYPAGE_15; an animal's two phrases are 12 apart.
    EXPECT_TRUE(player.Sees(Phrase(fmt::format("MYPAGE_{:02}", slot + 3))));
    EXPECT_TRUE(player.Sees(Phrase(fmt::format("MYPAGE_{:02}", slot + 15))));
    EXPECT_EQ(player.TextOf("costume/gauge"), fmt::format("1/{}", GameData().hiddenCellTable[slot]));
    EXPECT_THAT(FindFlaws(), IsEmpty());
    BackOutOf(player, "animal_card_popup");
    // A second card opened by the double tap would still be in the way here.
    ASSERT_EQ(Hub().state, MENU_STATE::STATS);
  }
  BackOutOf(player, "DescriptionWindow");
  EXPECT_EQ(Hub().state, MENU_STATE::NONE);
}

TEST(Statistics, AClassicGameOffersThemInItsPauseMenuAndItsResult) {
  Player player;
  StartClassic(player, "32 32");
  PlayMove(player, DRAG_DIRECTION::LEFT);
  player.Tap("pause");
  player.Tap("pause_popup/stats");
  // The 64 just made counts while its game is still going on.
  player.Until("animal_64/portrait");
  BackOutOf(player, "DescriptionWindow");
  player.Tap("pause_popup/resume");

  ShowResult(player, 4000);
  const int gold = Profile().Coin();
  player.Tap("result_popup/stats");
  player.Until("DescriptionWindow/best");
  EXPECT_EQ(player.TextOf("DescriptionWindow/best"), "4000");
  BackOutOf(player, "DescriptionWindow");
  EXPECT_EQ(Hub().state, MENU_STATE::RESULT);
  // Coming back to the result must not pay for it again.
  EXPECT_EQ(Profile().Coin(), gold);
}

TEST(Statistics, AStageDoesNotOfferThem) {
  Player player({.stage = EasyStage()});
  AwaitBoard(player);
  player.Tap("pause");
  // Waits for a button that the menu does have, so that the next check cannot pass merely because
  // the menu is not open yet.
  player.Until("pause_popup/help");
  EXPECT_FALSE(player.Sees("pause_popup/stats"));
}

}  // namespace
}  // namespace wc
