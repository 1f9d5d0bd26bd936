/*
 * Drives games, menus and purchases and compares the usage events they report with exact lists,
 * order included. TakeEvents hands over what was reported since its last call, so a bare call
 * throws away the events of the setup. The last case calls the report functions directly and
 * covers how the theme, the stage number and the item counts shape an event. A repeated, reordered
 * or additional event fails a check, so a new report on one of these paths needs its line here.
 */
#include <gmock/gmock.h>

#include "game/items/item_play.h"
#include "game/results/results.h"
#include "rewards/daily_missions/mission_manager.h"
#include "support/player/reported_events.h"

namespace wc {
namespace {

using enum DRAG_DIRECTION;
using testing::ElementsAre;
using testing::ElementsAreArray;
using Events = std::vector<std::string>;

TEST(Analytics, ReportsAStageLostContinuedAndWonAndThenAClassicGame) {
  Player player({.assets = {PlainSpawns()},
                 .gold = 5000,
                 .stage = StageText(". 64 . . / . . . 64", {.moves = 1, .stars = {100, 5000, 9000}}),
                 .prepare = Owning({0, 0, 0, 0, 1})});
  // This uses up the stage's only move, so the stage is lost and the chance popup opens.
  PlayMove(player, LEFT);
  player.Tap("chance_popup/continue");
  WinStage(player);
  player.Tap("clear_popup/home");
  player.Tap("stage_list/back");
  StartClassic(player, kNearlyStuck);
  PlayMove(player, LEFT);
  player.Tap("chance_popup/continue");
  ShowResult(player, 500);
  player.Tap("result_popup/retry");
  player.UntilGone("result_popup");
  AwaitBoard(player);
  player.Back();
  player.Tap("pause_popup/home");
  player.Until("main_menu");

  // The loss is reported before the gold for the continue. The win is then a second end of the
  // same stage, without a _First field. Of the two classic games, only the one begun by the retry
  // reports GameStart.
  EXPECT_THAT(TakeEvents(), ElementsAreArray({
                                "screen mainscreen",
                                "screen Stage_00001",
                                "Start1 StageStartFirst=1",
                                "screen ItemStorePopup",  // the shelf of the goal card
                                "End1 StageTotal=1 StageLose=1 StageTotal_First=1",
                                "GoldCashSpend Total=GOLD_CONTINUE",
                                "GoldCashSpend Normal=GOLD_CONTINUE",
                                "End1 StageTotal=1 StageWin=1",
                                "EndItem1 LastChanceGold=1",
                                "FlowInGame Success=HOME",
                                "screen mainscreen",
                                "screen classic_map_4x4",
                                "ClassicMode GameContinue=Total",
                                "ClassicMode GameContinue=44",
                                "GoldCashSpend Total=GOLD_CONTINUE",
                                "GoldCashSpend Normal=GOLD_CONTINUE",
                                "ClassicMode GameEnd=Total",
                                "ClassicMode GameEnd=44",
                                "ClassicModeItem LastChanceGold=44",
                                "ClassicModeItem LastChanceGold=Total",
                                "FlowInGame Classic_Result=RETRY",
                                "screen classic_map_4x4",
                                "ClassicMode GameStart=Total",
                                "ClassicMode GameStart=44",
                                "FlowInGame Classic_Pause=HOME",
                                "screen mainscreen",
                            }));
}

TEST(Analytics, ReportsEachWayOutOfAStageOnce) {
  Player player({.stage = HopelessStage(), .prepare = Owning({})});
  AwaitBoard(player);
  // Drops the events of the start, so the list below begins with the pause menu.
  TakeEvents();
  player.Back();
  // Two taps give one RETRY event. The abandoned attempt is not reported as an end, and the loss
  // that follows still counts as the stage's first play.
  DoubleTap(player, "pause_popup/retry");
  player.UntilGone("pause_popup");
  LoseGame(player);
  player.Tap("chance_popup/give_up");
  // Back is pressed once the popup is at rest and its home button can be used; the two presses
  // must then give one HOME event.
  player.Until([&] { return player.CanTap("failed_popup/home") && !IsInMotion(*FindVisible("failed_popup/home")); });
  player.Back();
  player.Back();
  player.Until("stage_list");
  EXPECT_THAT(TakeEvents(), ElementsAre("FlowInGame Pause=RETRY", "screen Stage_00001",
                                        "End1 StageTotal=1 StageLose=1 StageTotal_First=1", "FlowInGame Failure=HOME",
                                        "screen mainscreen"));
}

TEST(Analytics, NamesTheGoldThatIsGrantedAndSpent) {
  Player player({.gold = 5000, .prepare = [] { Profile().totalStar = Data_Manager::STAR_INTERVAL; }});
  // Clears the missions in memory, so that their gold can be collected without playing.
  for (MissionDataFile& mission : Hub().m_Mission_Manager->m_CurrentMission) mission.isCleared = 1;
  const auto reward = [](const char* name) { return std::string("Service Gold_reward=GD_") + name; };
  // The rows run one after another in the same game, so each has to leave the main menu within
  // reach of the next. Two shares stand against one reward because only the first pays.
  const struct {
    std::vector<const char*> taps;
    Events events;
  } kCases[]{
      {{"main_menu/share", "main_menu/share"}, {reward("MAIN_SHARE")}},
      {{"daily", "get"}, {reward("MAIN_DAY")}},
      {{"main_menu/box", "open_3", "prize_popup/ok", "open_1", "prize_popup/ok", "collect"},
       {reward("MAIN_STAR_G"), reward("MAIN_STAR_B")}},
      {{"missions", "mission_1/collect", "mission_2/collect", "mission_3/collect", "all_clear/collect", "close"},
       {reward("CLASSIC_MISSION"), reward("CLASSIC_MISSION"), reward("CLASSIC_MISSION"),
        reward("CLASSIC_MISSION_ALL")}},
  };
  TakeEvents();
  for (const auto& row : kCases) {
    for (const char* control : row.taps) player.Tap(control);
    EXPECT_EQ(TakeEvents(), row.events);
  }

  StartClassic(player, "2 4");
  TakeEvents();
  // Opens the shop for this item directly. As a classic game is running, the purchase is reported
  // as Normal; the last row of the next case, with no game begun, gets Shop.
  Hub().ShowItemStorePopup(ItemType::DEL_4);
  player.Tap("item_buy_popup/buy");
  EXPECT_THAT(TakeEvents(), ElementsAre("screen ItemStorePopup", "GoldCashSpend Total=ITEM_C_DEL_4",
                                        "GoldCashSpend Normal=ITEM_C_DEL_4"));
}

TEST(Analytics, ShapesEventsByThemeStageAndCounts) {
  using Report = Data_Manager;
  const auto record = [](int fails, int clears) {
    ScoreData score;
    score.failCount = fails;
    score.clearCount = clears;
    return score;
  };
  // Stage 300 belongs to End1 and 301 to End2. Themes 1 and 2 put Savana and Jungle into the name.
  // The _First fields mark a first play: a clear with counts 0 and 1 has them, a clear with 0 and
  // 2 does not.
  const struct {
    int theme, stageNumber;
    std::function<void()> report;
    Events events;
  } kCases[]{
      {0, 300, [&] { Report::GA_Event_Clear(record(0, 2)); }, {"End1 StageTotal=300 StageWin=300"}},
      {0, 301, [&] { Report::GA_Event_Fail(record(2, 0)); }, {"End2 StageTotal=301 StageLose=301"}},
      {1, 2, [&] { Report::GA_Event_Fail(record(1, 1)); }, {"EndSavana1 StageTotal=2 StageLose=2"}},
      {2,
       1,
       [&] { Report::GA_Event_Clear(record(0, 1)); },
       {"EndJungle1 StageTotal=1 StageWin=1 StageWin_First=1 StageTotal_First=1"}},
      {1,
       7,
       [] {
         // The value of each field is the stage number and not the count: items used 2 and 3 times
         // are still reported as 7.
         Report::GA_Event_EndItem({1, 1, 1, 2, 3}, 1);
       },
       {"EndItemSavana1 ITEM_REMOVE=7 ITEM_MOVE=7 ITEM_SHUFFLE=7 LastChanceGold=7"}},
      {0,
       7,
       [] {
         // The items at positions 1 and 2 are not reported for a stage, and with no field left no
         // event is sent.
         Report::GA_Event_EndItem({0, 1, 1, 0, 0}, 0);
       },
       {}},
      {0,
       1,
       [] {
         // A classic report goes out twice, with 33 and with Total, and the count of 2 does not
         // show in either.
         Report::GA_Event_ClassicModeItem({1, 0, 2, 0, 0}, 0);
       },
       {"ClassicModeItem ITEM_C_SHUFFLE=33 ITEM_C_DEL_4=33",
        "ClassicModeItem ITEM_C_SHUFFLE=Total ITEM_C_DEL_4=Total"}},
      {0,
       1,
       [] {
         // Positions 3 and 4 are left out of a classic report, so this one is not sent.
         Report::GA_Event_ClassicModeItem({0, 0, 0, 1, 1}, 0);
       },
       {}},
      {2,
       1,
       [] { Report::GA_Event_GoldCashSpend("ITEM_MOVE"); },
       {"GoldCashSpend Total=ITEM_MOVE", "GoldCashSpend Shop=ITEM_MOVE"}},
  };
  Player player;
  TakeEvents();
  for (const auto& row : kCases) {
    // The reports read the theme and the stage from shared state, so both are set before each
    // call. stageNum counts from 0: stage 301 is stored as 300.
    Profile().SetCurrentTheme(row.theme);
    MainSceneScript::stageNum = row.stageNumber - 1;
    row.report();
    EXPECT_EQ(TakeEvents(), row.events);
  }
}

}  // namespace
}  // namespace wc
