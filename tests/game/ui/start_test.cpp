/*
 * Starts the whole game through a scripted player and checks the way to the main menu: with a
 * profile, after a stage that fails to load, and as the loading curtain goes away.
 */
#include <gmock/gmock.h>

#include "support/player/player.h"
#include "ui/start/ui_loader.h"

namespace wc {
namespace {

using testing::IsEmpty;

TEST(Start, OpensOnTheMainMenuWithTheProfilesGold) {
  Player player({.gold = 1234});
  EXPECT_TRUE(player.CanTap("main_menu/classic"));
  EXPECT_THAT(FindFlaws(), IsEmpty());
  player.Restart();
  EXPECT_EQ(player.TextOf("main_menu/gold_counter"), "1234");
}

TEST(Start, AStageThatCannotBeReadLeadsBackToTheMenuAndLeavesTheProfileAlone) {
  // The first case gives no text at all for the stage, the second a text that cannot be parsed.
  for (const auto& text : {std::optional<std::string>(), std::optional<std::string>("{ not a stage")}) {
    Player player({.assets = {{StageKey(0, 0), text}}});
    // A copy, so that the failed start can be compared with it below.
    const ProfileRecord before = Profile();
    player.Tap("main_menu/play");
    player.Until(Phrase("LOAD_FAIL_STAGE", 1));
    player.Tap("message_popup/ok");
    player.Until([&] { return player.CanTap("main_menu/play"); });
    EXPECT_EQ(Profile().GetScore(0).playCount, 0);
    EXPECT_EQ(Profile().coin, before.coin);
  }
}

TEST(Curtain, BackToTheMenuItHidesOneFrameAfterItHasOpened) {
  Player player;
  UILoader::OpenMainMenu();
  UILoader& curtain = UILoader::instance();
  player.Until([&] { return curtain.IsEnd(); });
  player.Step();  // in which the curtain's steps first see it open
  EXPECT_TRUE(curtain.uiroot->IsActive());
  // The curtain root outlives the opening by one frame, and only this second step may hide it.
  player.Step();
  EXPECT_FALSE(curtain.uiroot->IsActive());
}

}  // namespace
}  // namespace wc
