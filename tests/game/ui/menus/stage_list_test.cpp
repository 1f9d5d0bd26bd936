/*
 * Opens the stage list with a chosen number of stages and clears, and checks where it opens, what
 * its rows show, how it scrolls and how one gets back out. Progress() prepares the stages and the
 * profile before the game starts; OpenList() then goes in from the main menu and waits for the
 * list to settle. The rows are reused while scrolling, so a stage that is out of sight may have no
 * node, and the tests look stages up by name at the moment they need them.
 */
#include <gmock/gmock.h>

#include "engine/audio/mixer.h"
#include "engine/device.h"
#include "engine/draw/image.h"
#include "engine/widgets/scroll_view.h"
#include "state/hub/data_manager.h"
#include "support/player/player.h"
#include "support/player/stage_progress.h"
#include "ui/main_scene/coin_update.h"
#include "ui/main_scene/main_scene_script.h"
#include "ui/stage_list/ui_stage_list.h"

namespace wc {
namespace {

using testing::Contains;
using testing::IsEmpty;

PlayerOptions Progress(int stageCount, int cleared) {
  // The count is captured by value because the lambda runs after this function has returned. The
  // hard theme is marked as opened in advance so that its offer, due at 100 cleared stages, does
  // not cover the menu.
  return {.assets = WithStageCount(stageCount), .prepare = [cleared] {
            ClearStages(0, cleared);
            Profile().SetHardModeOpened(true);
          }};
}

void OpenList(Player& player) {
  player.Tap("main_menu/stages");
  player.Wait(0.5f);
}

std::string Stage(int number) { return fmt::format("stage_{}", number); }

TEST(StageList, OpensOnTheCurrentStageWhichTheMainMenuOffersToo) {
  const struct {
    // The stage on offer is the one after the last cleared, but never beyond the end: 11 cleared
    // gives 12, and 210 of 210 gives 210. With four stages to a row, 12 ends a row and 13 begins
    // the next.
    int stageCount, cleared, offered;
  } kCases[]{{210, 0, 1}, {210, 11, 12}, {210, 12, 13}, {210, 205, 206}, {210, 210, 210}, {8, 8, 8}};
  for (const auto& [stageCount, cleared, offered] : kCases) {
    SCOPED_TRACE(cleared);
    Player player(Progress(stageCount, cleared));
    EXPECT_EQ(player.TextOf("main_menu/play"), fmt::format("{} {}", Phrase("COMMON_04"), offered));
    OpenList(player);
    EXPECT_TRUE(player.CanTap(Stage(offered)));
    // The marker sits on the stage to be played next, so there is none once everything is cleared.
    EXPECT_EQ(player.Sees("marker"), cleared < stageCount);
    EXPECT_EQ(player.Sees(Stage(offered) + "/marker"), cleared < stageCount);
    EXPECT_EQ(player.Sees(Stage(offered + 1)), offered < stageCount);
    // The stage after it is in sight but locked, or does not exist when the offer is the last
    // stage.
    EXPECT_FALSE(player.CanTap(Stage(offered + 1)));
    EXPECT_THAT(FindFlaws(), IsEmpty());
  }
}

TEST(StageList, EachNumberOfStarsHasItsOwnPicture) {
  Player player(Progress(10, 3));
  OpenList(player);
  for (int stars : {1, 2, 3}) {
    EXPECT_EQ(FindVisible(Stage(stars) + "/stars")->Get<Image>()->sprite.Name(), fmt::format("themes/stars-{}", stars));
  }
  EXPECT_FALSE(player.Sees("stage_5/stars"));
  // The three cleared stages hold 1, 2 and 3 stars, which makes 6 out of the 30 that ten stages
  // can give.
  EXPECT_EQ(player.TextOf("star_counter"), "6/30");
}

TEST(StageList, ScrollsByFlingAndWheelWithAFewRowsAndStartsNothing) {
  Player player(Progress(210, 120));
  OpenList(player);
  const ScrollView& view = *FindVisible("stage_list/list")->Get<ScrollView>();
  const Vec2 from = player.PointOf("stage_121");
  player.Drag(from, from + Vec2{0, 300});
  const float released = view.offset();
  player.Wait(3);
  // The list has to run on by more than 300 after the finger has let go, which a plain drag would
  // not do.
  EXPECT_LT(view.offset(), released - 300);

  player.Wheel(from, 100);
  player.Wait(2);
  EXPECT_TRUE(player.CanTap("stage_1"));
  EXPECT_FALSE(player.Sees("marker"));
  // At four to a row, 210 stages would need 53 rows; the list gets by with at most eight nodes.
  EXPECT_LE(view.content().children().size(), 8u);
  EXPECT_FALSE(Data_Manager::isSceneLoading);
}

TEST(StageList, OnlyTheFirstTapCountsAndTheThemeCannotChangeUnderIt) {
  PlayerOptions options = Progress(10, 3);
  // Takes away the file of stage 2, whose index is 1. The failure message names the stage, which
  // shows which of the taps was obeyed.
  options.assets[StageKey(0, 1)] = std::nullopt;
  Player player(options);
  OpenList(player);
  // Both points are read before the first tap, while the list is still there to be measured.
  const Vec2 other = player.PointOf("stage_3"), themeSwitch = player.PointOf("theme");
  player.Tap("stage_2");
  player.TapAt(other);
  player.TapAt(themeSwitch);
  player.Until(Phrase("LOAD_FAIL_STAGE", 2));
  EXPECT_EQ(Profile().currentTheme(), 0);
}

TEST(StageList, CoinsAimAtTheCounterOfTheMenuInSight) {
  Player player(Progress(10, 0));
  EXPECT_EQ(&CoinUpdate::Newest()->node(), FindVisible("main_menu/gold_counter"));
  OpenList(player);
  EXPECT_EQ(&CoinUpdate::Newest()->node(), FindVisible("stage_list/gold_counter"));
}

TEST(StageList, BothTheButtonAndTheKeyLeadBack) {
  Player player(Progress(10, 0));
  OpenList(player);
  player.Tap("stage_list/back");
  OpenList(player);
  player.Back();
  player.Until([&] { return player.CanTap("main_menu/play"); });
  EXPECT_EQ(MainSceneScript::mode, GameMode::MainMenu);
}

TEST(StageList, AHiddenRowTakesNoRoomAndItsStagesReturnWithItsNextData) {
  Player player(Progress(210, 0));
  OpenList(player);
  // The parent of a stage button is its row, which holds stages 1 to 4.
  Node& row = *FindVisible("stage_1")->parent();
  UIStageItemView& view = *row.Get<UIStageItemView>();
  view.Hide();
  EXPECT_EQ(row.scale, Vec2(0));
  for (int stage = 1; stage <= 4; ++stage) EXPECT_FALSE(player.Sees(Stage(stage))) << stage;
  EXPECT_TRUE(player.Sees(Stage(5)));

  view.Show();
  EXPECT_EQ(row.scale, Vec2(1));
  // Show() gives the row its room back but not its stages. Those return when the row is given data
  // again, which the scroll away and back below brings about.
  EXPECT_FALSE(player.Sees(Stage(1)));
  const Vec2 point = player.PointOf(Stage(5));
  player.Wheel(point, -100);
  player.Wait(2);
  player.Wheel(point, 100);
  player.Wait(2);
  EXPECT_TRUE(player.CanTap(Stage(1)));
}

TEST(StageList, BackToTheMainMenuClicksAndPutsAwayBothMenus) {
  Player player(Progress(10, 0));
  OpenList(player);
  const auto effects = [] { return Device::Get().mixer().AudibleClips(AudioBus::kEffects); };
  player.Until([&] { return effects().empty(); }, "silence");
  MainScene().OnBackToMainMenu();
  EXPECT_THAT(effects(), Contains("sfx/BUTTON_SOUND.wav"));
  // The direct call puts the list away without bringing up the main menu, so neither may be in
  // sight.
  EXPECT_FALSE(player.Sees("stage_list") || player.Sees("main_menu"));
}

}  // namespace
}  // namespace wc
