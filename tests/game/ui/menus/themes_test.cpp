/*
 * Follows the three themes from locked to unlocked: switching between them in the stage list,
 * being refused by a locked one, and the offer and celebration when one is earned. Cleared() sets
 * the progress on which the unlocking depends, 100 normal stages for the second theme and 50 hard
 * ones for the third. SwitchTheme() and WatchUnlock() both wait for their change to finish, so the
 * steps after them meet a screen that takes taps again.
 */
#include <gmock/gmock.h>

#include "engine/draw/image.h"
#include "state/hub/data_manager.h"
#include "support/player/player.h"
#include "support/player/stage_progress.h"
#include "ui/button_manager.h"
#include "ui/main_scene/main_scene_script.h"
#include "ui/stage_list/theme.h"
#include "ui/stage_list/ui_hard_mode.h"

namespace wc {
namespace {

using testing::IsEmpty;

PlayerOptions Cleared(int normal, int hard) {
  return {.assets = WithStageCount(210), .prepare = [=] {
            ClearStages(0, normal);
            ClearStages(1, hard);
          }};
}

void SwitchTheme(Player& player) {
  player.Tap("stage_list/theme");
  // The switch cannot be relied on while the list is changing; that it can be tapped again marks
  // the end of the change.
  player.Until([&] { return player.CanTap("stage_list/theme"); });
}

void WatchUnlock(Player& player, const char* titleKey) {
  player.Until("unlock_popup");
  player.Until(Phrase("THEME_UNLOCKED"));
  EXPECT_TRUE(player.Sees(Phrase(titleKey)));
  // Nothing may be tapped during the celebration, which has to end by itself.
  EXPECT_THAT(TappableControls(), IsEmpty());
  EXPECT_THAT(FindFlaws(), IsEmpty());
  player.UntilGone("unlock_popup");
  player.Wait(0.5f);
}

TEST(Themes, TheSwitchGoesRoundAndALockedThemeRefusesItsStages) {
  Player player(Cleared(2, 0));
  player.Tap("main_menu/stages");
  for (const std::string lock : {"hard_lock_popup", "jungle_lock_popup"}) {
    SwitchTheme(player);
    EXPECT_FALSE(player.CanTap("stage_2"));
    player.Tap("stage_1");
    player.Until(lock);
    EXPECT_THAT(FindFlaws(), IsEmpty());
    player.Tap(lock + "/ok");
    player.UntilGone(lock);
    player.Wait(0.2f);
    EXPECT_EQ(Hub().state, MENU_STATE::NONE);
  }
  player.CrashAndRestart();
  player.Tap("main_menu/stages");
  // A single switch leads to theme 0 only if the jungle, the last of the three, was remembered
  // through the crash. From the hard theme it would lead to the jungle instead.
  SwitchTheme(player);
  EXPECT_EQ(Profile().currentTheme(), 0);
  EXPECT_TRUE(player.CanTap("stage_3"));
}

TEST(Themes, ALockedThemeLooksLockedAndTheMainMenuOffersAStageThatPlays) {
  Player player(Cleared(2, 0));
  player.Tap("main_menu/stages");
  SwitchTheme(player);
  EXPECT_FALSE(player.Sees("marker"));
  EXPECT_FALSE(player.Sees(Phrase("STAGE_LIST_PLAY")));
  EXPECT_EQ(FindVisible("stage_1/icon")->Get<Image>()->sprite.Name(), "themes/stage-hard-locked");

  player.Tap("stage_list/back");
  player.Until([&] { return player.CanTap("main_menu/play"); }, "the main menu");
  // The list was left on a locked theme, yet the menu offers stage 3 of the normal one, as two are
  // cleared there. stageNum below counts from zero, hence 2.
  EXPECT_EQ(player.TextOf("main_menu/play"), fmt::format("{} {}", Phrase("COMMON_04"), 3));
  player.Tap("main_menu/play");
  player.Until([] { return MainSceneScript::isGameStarted; }, "the stage");
  EXPECT_EQ(MainSceneScript::stageNum, 2);
  EXPECT_EQ(Profile().currentTheme(), 0);
}

TEST(Themes, AreAnnouncedOnlyOnceEarned) {
  // One short of both marks, so neither offer may come up over the main menu.
  Player player(Cleared(99, 49));
  EXPECT_FALSE(UIHardMode::CheckOpen());
  EXPECT_TRUE(player.CanTap("main_menu/play"));
}

TEST(Themes, WhenBothAreEarnedOneOpensAtEachStart) {
  Player player(Cleared(100, 50));
  player.Tap("hard_open_popup/ok");
  WatchUnlock(player, "THEME_SAVANNA");
  // Both themes are due, but the second offer is held back until the next start.
  EXPECT_FALSE(Profile().isTheme3ModeOpened());

  player.CrashAndRestart();
  // Declining the offer still unlocks the theme; the answer does not decide whether it opens.
  player.Tap("jungle_open_popup/no");
  WatchUnlock(player, "THEME_JUNGLE");

  player.CrashAndRestart();
  EXPECT_TRUE(Profile().isHardModeOpened() && Profile().isTheme3ModeOpened());
  EXPECT_EQ(Profile().currentTheme(), 0);
  EXPECT_TRUE(player.CanTap("main_menu/play"));
}

TEST(Themes, TheirConfettiFallsBehindTheWordsAndThePictures) {
  Player player(Cleared(100, 0));
  player.Until("hard_open_popup/confetti");
  EXPECT_THAT(FindFlaws(), IsEmpty());
  // A lower number is drawn earlier and so lies behind.
  EXPECT_LT(DrawnAt("hard_open_popup/confetti"), DrawnAt("hard_open_popup/panel"));

  player.Tap("hard_open_popup/ok");
  player.Until("unlock_popup/confetti");
  EXPECT_THAT(FindFlaws(), IsEmpty());
  EXPECT_LT(DrawnAt("unlock_popup/confetti"), DrawnAt(std::string("unlock_popup/") + LookOfTheme(kHardTheme).scenery));
}

TEST(Themes, AnAcceptedOfferUnlocksWithoutTheNoticeAndBringsTheSwitchBack) {
  PlayerOptions options = Cleared(99, 0);
  options.assets[StageKey(1, 0)] = std::nullopt;
  Player player(options);
  // The hundredth stage is cleared while the game is running, after the check at the start has
  // found only 99, so no notice has come up. The flag set next marks the offer as accepted.
  ClearStages(0, 100);
  UIHardMode::IsHardmodeAction = true;
  Buttons().Button_MainMenuStage();
  WatchUnlock(player, "THEME_SAVANNA");
  SwitchTheme(player);
  player.Tap("stage_1");
  player.Until(Phrase("LOAD_FAIL_STAGE", 1));  // it was asked for, and not refused by the lock
}

}  // namespace
}  // namespace wc
