#include <gmock/gmock.h>

#include "board/controller/game_manager.h"
#include "state/hub/data_manager.h"
#include "support/player/board_play.h"

namespace wc {
namespace {

using enum DRAG_DIRECTION;
using enum MapMissionType;
using testing::IsEmpty;

TEST(StageClear, EveryMissionIsClearedOnceItsLastFlightHasLanded) {
  const struct {
    const char* name;
    const char* picture;
    StageSketch sketch;
    bool flies = true;
  } cases[] = {
      {"blocks", "2 2 8 8 / 2 2", {.mission = Basic, .goals = {{4, 2}, {16, 1}}}},
      {"flags", ".^4 . 2 2 / .^8 8", {.mission = Flag}},
      {"score", "2 2", {.stars = {4, 5000, 6000}}, false},
      {"fruit", "2f 2f / 4f 4", {.mission = Fruit}},
      {"floors", "2_1 2 / 4_1 4", {.mission = Tile}},
      {"bushes", "B1 2 2 / . B1", {.mission = Bush}},
      {"a goal that a spawn completes", ". 8", {.mission = Basic, .spawns = 1, .goals = {{2, 1}}}},
      {"the last floor under a flag", ".^4_1 4 . . / .^8 8", {.mission = Flag}},
      {"a flag that a swipe meets without moving", "4^4", {.mission = Flag}},
      {"a goal that a stray flag completes", ".^8 8", {.mission = Basic, .goals = {{8, 1}}}, false},
      {"an empty goal", ". 2", {.mission = Fruit}, false},
      {"with the last move", "2f 2", {.mission = Fruit, .moves = 1}},
      {"as a time bomb goes off", "8t1 / 2f 2", {.mission = Fruit}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    Player player({.assets = {PlainSpawns()}, .stage = StageText(each.picture, each.sketch)});
    AwaitBoard(player);
    player.Swipe(LEFT);
    ASSERT_TRUE(Board().currentSimulator->missionClear);
    player.Wait(0.4f);
    EXPECT_EQ(Board().alreadyClear, !each.flies);
    player.Swipe(RIGHT);  // changes nothing any more
    player.Until([] { return Board().alreadyClear; });
    EXPECT_LE(Board().currentSimulator->moveCount, 1);
    EXPECT_EQ(Board().missionClearEffect, 0);
    EXPECT_EQ(Profile().GetScore(0).failCount, 0);
    EXPECT_THAT(FindFlaws(), IsEmpty());
  }
}

TEST(StageClear, APauseOpenedAsTheLastFlightLandsIsClosed) {
  for (const float wait : {0.f, 0.6f}) {
    Player player({.stage = StageText("2f 2", {.mission = Fruit})});
    AwaitBoard(player);
    player.Swipe(LEFT);
    player.Wait(wait);
    player.Back();
    ASSERT_TRUE(player.Sees("pause_popup"));
    player.Until([] { return Board().alreadyClear; });
    player.Wait(1.2f);
    EXPECT_FALSE(player.Sees("pause_popup")) << wait;
  }
}

TEST(GameOver, EachLossIsCountedOnceAndOffersAContinue) {
  const struct {
    const char* name;
    const char* picture;
    StageSketch sketch;
  } cases[] = {
      {"out of moves", ". 2", {.moves = 1}},
      {"stuck", "4 8 4 / 8 4 8 / . 16 32", {.side = 3, .spawns = 1}},
      {"time bomb", ". 2t1", {}},
      {"stuck by the last move", "4 8 4 / 8 4 8 / . 16 32", {.side = 3, .moves = 1, .spawns = 1}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    Player player({.assets = {PlainSpawns()}, .stage = StageText(each.picture, each.sketch)});
    AwaitBoard(player);
    player.Swipe(LEFT);
    player.Swipe(RIGHT);  // during the slide, too late
    player.Until("chance_popup");
    EXPECT_EQ(Board().currentSimulator->moveCount, 1);
    EXPECT_EQ(ShownPicture(), ModelPicture());
    player.CrashAndRestart();
    EXPECT_EQ(Profile().GetScore(0).failCount, 1);
  }
}

TEST(GameOver, AStageFailsAtOnceWhenAContinueCouldNotHelpOrTooManyWereTaken) {
  const struct {
    const char* picture;
    int continues;
    const char* popup;
  } cases[] = {
      {". 2", 10, "chance_popup"},
      {". 2", 11, "failed_popup"},
      {"S S S / S S S / . 4f S", 0, "failed_popup"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.picture);
    Player player({.assets = {PlainSpawns()}, .stage = StageText(each.picture, {.side = 3, .moves = 1, .spawns = 1})});
    Hub().m_Continue_Count = each.continues;
    player.Wait(5);
    LoseGame(player);
    player.Until(each.popup);
    EXPECT_EQ(Profile().GetScore(0).totalPlayTime >= 5, player.Sees("failed_popup"));
  }
}

TEST(GameOver, APauseOpenedDuringTheLastSlideMakesWayForTheOffer) {
  Player player({.stage = HopelessStage()});
  AwaitBoard(player);
  player.Swipe(LEFT);
  player.Back();
  ASSERT_TRUE(player.Sees("pause_popup"));
  player.Until("chance_popup");
  EXPECT_FALSE(player.Sees("pause_popup"));
  player.Until("failed_popup");  // its count-down gives up
}

}  // namespace
}  // namespace wc
