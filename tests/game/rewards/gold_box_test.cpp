#include <gmock/gmock.h>

#include "engine/device.h"
#include "game/items/item_play.h"
#include "support/player/reported_events.h"

namespace wc {
namespace {

void OpenGoldBox(Player& player) {
  StartClassic(player, "128k 128");
  PlayMove(player, DRAG_DIRECTION::LEFT);
  player.Tap("gold_box");
}

void ExpectKeyGoneAfterCrash(Player& player, int gold) {
  EXPECT_FALSE(player.CanTap("gold_box"));
  player.CrashAndRestart();
  EXPECT_EQ(Profile().Coin(), gold);
  StartClassic(player, "2");
  EXPECT_FALSE(player.CanTap("gold_box"));
}

TEST(GoldBox, PaysWhatItShowsOnceAndClosesByItself) {
  Player player({.gold = 7});
  OpenGoldBox(player);
  const int prize = Setting("GOLD_BOX");
  player.Until("gold_box_popup/prize");
  EXPECT_THAT(player.TextOf("gold_box_popup/prize"), testing::EndsWith(std::to_string(prize)));
  TakeEvents();
  DoubleTap(player, "gold_box_popup/get");
  EXPECT_THAT(TakeEvents(), testing::ElementsAre("Service Gold_reward=GD_CLASSIC_KEY"));
  player.Back();
  player.Wait(1.8f);
  EXPECT_EQ(player.TextOf("gold_box_popup/amount"), std::to_string(7 + prize));
  EXPECT_THAT(FindFlaws(), testing::IsEmpty());
  player.Wait(0.6f);
  EXPECT_FALSE(player.Sees("gold_box_popup"));
  ExpectKeyGoneAfterCrash(player, 7 + prize);
}

TEST(GoldBox, ClosedUnopenedItUsesTheKeyAndPaysNothing) {
  Player player({.gold = 7});
  OpenGoldBox(player);
  player.Tap("gold_box_popup/close");
  player.UntilGone("gold_box_popup");
  ExpectKeyGoneAfterCrash(player, 7);
}

TEST(GoldBox, ClosedDuringThePayoutItStillLetsTheGameGoOn) {
  Player player({.gold = 7});
  OpenGoldBox(player);
  player.Tap("gold_box_popup/get");
  player.Tap("gold_box_popup/close");
  player.UntilGone("gold_box_popup");
  EXPECT_TRUE(Data_Manager::isSceneLoading);
  AwaitBoard(player);
  ExpectKeyGoneAfterCrash(player, 7 + Setting("GOLD_BOX"));
}

void TakeGold(Player& player) {
  player.Tap("gold_box_popup/get");
  player.UntilGone("gold_box_popup");
}

// The key is used up only after the gold, which is written with a note of it that the next start finishes.
TEST(GoldBox, ACrashAtAnyMomentLeavesItsKeyOrItsGoldNeverBoth) {
  enum Moment { kWhileItIsOpen, kAfterTheGoldBeforeTheKeyIsUsed, kAfterTheKeyIsUsedBeforeTheNoteGoes };
  for (const Moment moment : {kWhileItIsOpen, kAfterTheGoldBeforeTheKeyIsUsed, kAfterTheKeyIsUsedBeforeTheNoteGoes}) {
    SCOPED_TRACE(moment);
    Player player({.gold = 7});
    OpenGoldBox(player);
    player.Until("gold_box_popup/get");
    const auto blocked = player.device.folders.config / ".stored_settings.json.tmp";
    if (moment == kAfterTheGoldBeforeTheKeyIsUsed) std::filesystem::create_directory(blocked);
    if (moment != kWhileItIsOpen) player.Tap("gold_box_popup/get");
    std::filesystem::remove(blocked);
    if (moment == kAfterTheKeyIsUsedBeforeTheNoteGoes) {
      Profile().SetExtraItem("GOLDBOXPAID", 1);
      Profile().Save();
    }
    player.CrashAndRestart();

    StartClassic(player, "2");
    if (moment == kWhileItIsOpen) {
      EXPECT_EQ(Profile().Coin(), 7);
      player.Tap("gold_box");  // the same key opens it again
      TakeGold(player);
    }
    ExpectKeyGoneAfterCrash(player, 7 + Setting("GOLD_BOX"));

    // No note is left behind to use up the next key.
    player.CrashAndRestart();
    StartClassic(player, "128k 128");
    PlayMove(player, DRAG_DIRECTION::LEFT);
    player.Until([&] { return player.CanTap("gold_box"); }, "the key");
    player.CrashAndRestart();
    StartClassic(player, "2");
    EXPECT_TRUE(player.CanTap("gold_box"));
  }
}

// A key merged before the box was opened is stored by then, and the box's gold must not use it up.
TEST(GoldBox, AKeyOnItsWayOutlivesTheGoldOfTheOpenBox) {
  for (const bool hasLanded : {true, false}) {
    SCOPED_TRACE(hasLanded);
    Player player({.gold = 7, .prepare = [] { Settings().SetInt("GOLDBOXOPEN", 1); }});
    StartClassic(player, "128k 128");
    PlayMove(player, DRAG_DIRECTION::LEFT);
    player.Tap("gold_box");  // the stored key's box, while the new key flies
    if (hasLanded) player.Wait(2.5f);
    player.Tap("gold_box_popup/get");
    player.CrashAndRestart();
    StartClassic(player, "2");
    EXPECT_TRUE(player.CanTap("gold_box"));
    EXPECT_EQ(Profile().Coin(), 7 + Setting("GOLD_BOX"));
  }
}

// The key is stored as its turn begins, and the turn once it has settled.
TEST(GoldBox, AKeyTakenJustBeforeACrashIsNotTakenAgain) {
  Player player;
  StartClassic(player, "128k 128 / 2 4");
  const auto blocked = player.device.folders.data / ".GameSceneData.bin.tmp";
  std::filesystem::create_directory(blocked);  // the crash comes before the turn is written
  PlayMove(player, DRAG_DIRECTION::LEFT);
  std::filesystem::remove(blocked);
  player.CrashAndRestart();

  player.Tap("main_menu/classic");
  AwaitBoard(player);
  player.Tap("gold_box");
  TakeGold(player);
  PlayMove(player, DRAG_DIRECTION::LEFT);
  player.Wait(2.5f);
  EXPECT_FALSE(player.CanTap("gold_box"));
}

}  // namespace
}  // namespace wc
