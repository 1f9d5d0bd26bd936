/*
 * Plays stages and classic games to their end and checks the order in which that end unfolds. The
 * model knows the outcome as soon as a swipe is made, while the view still has slides, flights and
 * bonuses to show, and clearing, counting and popups have to wait for those. Most tests therefore
 * swipe, look at the model at once, and then step frames until the view has caught up. Losses are
 * also checked after a crash, to see that they were saved.
 */
#include <gmock/gmock.h>

#include "board/controller/game_manager.h"
#include "state/hub/data_manager.h"
#include "support/player/board_play.h"

namespace wc {
namespace {

using enum DRAG_DIRECTION;
using enum MapMissionType;
using testing::IsEmpty;

// Waits first for the bonus to begin and then for it to end, since a count of zero alone could
// also mean that it has not started. Each phase may take 30 seconds of game time, which is 60
// frames of half a second. A failed assertion leaves only this function, and the calling test goes
// on.
void AwaitEndBonus(Player& player, float frame = Player::kFrame) {
  for (const bool isPaying : {true, false}) {
    for (int frames = 0; (Data_Manager::CountGameOverScoreAction > 0) != isPaying; ++frames) {
      ASSERT_LT(frames * frame, 30) << "the end bonus did not " << (isPaying ? "begin" : "end");
      player.Step(frame);
    }
  }
}

TEST(StageClear, EveryMissionIsClearedOnceItsLastFlightHasLanded) {
  // The pictures are built so that one swipe to the left fulfils the mission: in "blocks" it makes
  // two 4s and one 16, and in "score" the 4 points just reach the first star. Where flies is
  // false, nothing has to travel to a goal, and the stage is cleared without that wait.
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
    // The model has the mission fulfilled straight after the swipe, long before the view says so.
    ASSERT_TRUE(Board().currentSimulator->missionClear);
    player.Wait(0.4f);
    EXPECT_EQ(Board().alreadyClear, !each.flies);
    player.Swipe(RIGHT);  // changes nothing any more
    player.Until([] { return Board().alreadyClear; });
    // The swipe to the right must not have been counted as a second move.
    EXPECT_LE(Board().currentSimulator->moveCount, 1);
    EXPECT_EQ(Board().missionClearEffect, 0);
    player.Until("clear_popup");
    EXPECT_EQ(Profile().GetScore(0).clearCount, 1);
    EXPECT_EQ(Profile().GetScore(0).failCount, 0);
    EXPECT_THAT(FindFlaws(), IsEmpty());
  }
}

TEST(StageClear, TheGoalCountersEndAsTheModelThoughFlightsOverlapTurns) {
  // The swipe to the left makes one 4 and one 16, the swipe up another of each, so 7 and 9 go down
  // to 5 and 7.
  const StageSketch sketch{.mission = Basic, .goals = {{4, 7}, {16, 9}}};
  Player player({.stage = StageText("2 . 8 / 2 . 8 / 8 8 . 32 / 2 2 64 128", sketch)});
  AwaitBoard(player);
  player.Swipe(LEFT);
  player.Wait(0.2f);
  player.Swipe(UP);
  // This 7 is the counter of the 4s, which still waits for its first flight; the 7 after settling
  // is that of the 16s, which started at 9.
  EXPECT_TRUE(player.Sees("X 7"));
  Settle(player);
  EXPECT_TRUE(player.Sees("X 5"));
  EXPECT_TRUE(player.Sees("X 7"));
  EXPECT_FALSE(Hub().isGameOver);
}

// A move left over raises the score to the first star, pays 100 and lets a block grow; then each
// block pays twice its number.
TEST(StageClear, BonusTimePaysTheMovesLeftAndThenTheBlocks) {
  const struct {
    const char* name;
    const char* picture;
    int moves, clearScore;
    int score;
    const char* after;
  } cases[] = {
      {"no move left: the score is not raised", "2f 2", 1, 500, 4 + 2 * 4, "4"},
      {"a light lands during the raise", "2f 2", 2, 500, 500 + 100 + 2 * 8, "8"},
      {"no block that could grow", "512f 512", 4, 3000, 3000 + 2 * 1024, "1024"},
      {"growth ends at 1024", "256f 256", 6, 100, 512 + 5 * 100 + 2 * 1024, "1024"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    const StageSketch sketch{.mission = Fruit, .moves = each.moves, .stars = {each.clearScore, 8000, 9000}};
    Player player({.stage = StageText(each.picture, sketch)});
    PlayMove(player, LEFT);
    AwaitEndBonus(player);
    // With 2 moves, one is left: the score of 4 is raised to 500, the move adds 100, the 4 grows
    // to 8 and pays 16, which makes 616. With 6 moves, five are left: 512 is already above 100,
    // the moves add 500 although the block stops growing at 1024, and that block pays 2048. A
    // board that starts with nothing able to grow gets no 100s.
    EXPECT_EQ(Hub().m_Score, each.score);
    EXPECT_EQ(ShownPicture(), each.after);
  }
}

TEST(StageClear, FlightsAndBonusesLandAtAnyFrameRateInAnyWindow) {
  // From 240 frames a second down to 2, in tall, wide and narrow windows; neither may change the
  // total.
  const std::pair<IntVec2, float> cases[] = {{{720, 1680}, 1.f / 240}, {{1920, 1080}, 1.f / 12}, {{240, 1200}, 0.5f}};
  for (const auto& [windowSize, frame] : cases) {
    SCOPED_TRACE(frame);
    const std::string picture = "2f 2 . . . . . 8 / . / . / . / . / . / . / 4f 4";
    Player player({.windowSize = windowSize, .stage = StageText(picture, {.mission = Fruit, .side = 8, .moves = 1})});
    AwaitBoard(player);
    player.Swipe(LEFT);
    AwaitEndBonus(player, frame);
    // The merges give 4 and 8 points; the 4 and the two 8s left on the board pay 40 more, 52 in
    // all. The only move is used, so nothing is raised.
    EXPECT_EQ(Hub().m_Score, (4 + 8) + 2 * (4 + 8 + 8));
  }
}

TEST(StageClear, APauseOpenedAsTheLastFlightLandsIsClosed) {
  // The pause opens once right after the swipe and once 0.6 seconds later.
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
    // Only the first swipe counts, so the second has neither cost a move nor set the bomb's count
    // further.
    EXPECT_EQ(Board().currentSimulator->moveCount, 1);
    EXPECT_EQ(ShownPicture(), ModelPicture());
    player.Back();
    player.Until("failed_popup");
    // Reads the count back from the saved profile, so the loss must have been saved by the time
    // the popup shows.
    player.CrashAndRestart();
    EXPECT_EQ(Profile().GetScore(0).failCount, 1);
  }
}

TEST(GameOver, AStageFailsAtOnceWhenAContinueCouldNotHelpOrTooManyWereTaken) {
  const struct {
    // Ten continues still leave room for an offer, and eleven do not. On the board of stones no
    // continue is offered even though none was taken.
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
    // Play time is booked together with the failure, so the five seconds waited above appear only
    // where the stage has failed and not while the offer is open.
    EXPECT_EQ(Profile().GetScore(0).totalPlayTime >= 5, player.Sees("failed_popup"));
  }
}

TEST(GameOver, TheClassicResultWaitsForTheBonusOfEveryBlock) {
  // Longer than the two seconds that it waits in any case.
  std::string picture;
  // Neighbouring rows are shifted by one block, so no two equal blocks touch and nothing can
  // merge.
  for (int row = 0; row < 7; ++row) picture += row % 2 ? "8 16 8 16 8 16 8 16 / " : "16 8 16 8 16 8 16 8 / ";
  Player player;
  StartClassic(player, ClassicGame(picture + ". 32 64 32 64 32 64 32", 8));
  LoseGame(player);
  int expected = Hub().m_Score;
  // The score is read before the bonus starts. A lost board has no empty cell, so every cell can
  // be read without a check.
  for (const std::optional<SimCell>& cell : Board().currentSimulator->grid) expected += 2 * cell->uid;
  player.Until("result_popup");
  EXPECT_EQ(Hub().m_Score, expected);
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
