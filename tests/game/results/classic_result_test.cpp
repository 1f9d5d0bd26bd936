/*
 * Brings games to their end and follows the gold, the best score, the rating prompt and the daily
 * share bonus from popup to storage. ShowResult skips the play by setting the score itself, and a
 * restart then shows what was really stored. Settings() keeps the best score and the prompt's
 * counters, while Profile() keeps the gold, so the tests look at both.
 */
#include "engine/assets/phrases.h"
#include "game/results/results.h"
#include "state/records/saved_game_file.h"
#include "support/player/reported_events.h"

namespace wc {
namespace {

using testing::IsEmpty;

TEST(ClassicResult, ALostGameShowsWhatARestartFinds) {
  Player player({.gold = 0});
  GAMESCENE_DATA game = ClassicGame(kNearlyStuck);
  game.m_Score = 4000;
  StartClassic(player, game);
  LoseGame(player);
  player.Tap("chance_popup/give_up");
  player.Until("result_popup/score");
  // The score is read from the popup because it grows past 4000 on the way to the loss. Each full
  // 400 points then give one gold, so 4399 would still give 10.
  const int score = NumberAt(player, "result_popup/score"), gold = NumberAt(player, "earned");
  EXPECT_GT(score, 4000);
  EXPECT_EQ(gold, score / 400);
  player.CrashAndRestart();
  EXPECT_EQ(Profile().coin, gold);
  EXPECT_EQ(Settings().GetInt("HighScore"), score);
  EXPECT_FALSE(ReadSavedGame(player.device.folders.data));
}

TEST(ClassicResult, PaysForTheScoreAndKeepsTheBest) {
  // Dividing by 400 drops the rest: 399 earns 0 and 401 earns 1, while 400 with 7 extra earns 1 +
  // 7 = 8. A game already paid shows its 10 but adds 0, yet its score still counts as the best.
  const struct {
    int score, extraGold;
    bool wasPaidBefore;
    int goldShown, goldPaid;
    bool isNewBest;
  } kGames[]{
      {399, 0, false, 0, 0, false},
      {400, 7, false, 8, 8, false},  // only equal to the best
      {401, 0, false, 1, 1, true},
      {4000, 0, true, 10, 0, true},
  };
  for (const auto& each : kGames) {
    SCOPED_TRACE(each.score);
    Player player({.gold = 0, .prepare = [] { Settings().SetInt("HighScore", 400); }});
    GAMESCENE_DATA game = ClassicGame("2 4");
    game.m_GetCoin = each.extraGold;
    game.isResultOn = each.wasPaidBefore;
    StartClassic(player, game);
    ShowResult(player, each.score);
    player.Wait(1);
    EXPECT_EQ(NumberAt(player, "earned"), each.goldShown);
    EXPECT_EQ(player.Sees("new_best"), each.isNewBest);
    EXPECT_EQ(player.Sees("best_score"), !each.isNewBest);
    EXPECT_THAT(FindFlaws(), IsEmpty());
    player.Back();
    player.Until("main_menu");
    EXPECT_THAT(TakeEvents(), testing::Contains("FlowInGame Classic_Result=HOME"));
    EXPECT_EQ(Profile().coin, each.goldPaid);
    EXPECT_EQ(Settings().GetInt("HighScore"), std::max(400, each.score));
  }
}

TEST(RatePrompt, ComesAtEveryTenthResultUntilItIsAnsweredForGood) {
  // The result shown is one more than resultsBefore, so 9 and 29 bring the prompt and 10 does not.
  // A rating given stops it at the twentieth, three refusals at the fortieth.
  const struct {
    int resultsBefore, rated, refusals;
    bool comes;
  } kCases[]{{9, 0, 0, true}, {10, 0, 0, false}, {29, 0, 2, true}, {39, 0, 3, false}, {19, 1, 0, false}};
  for (const auto& each : kCases) {
    SCOPED_TRACE(each.resultsBefore);
    Player player({.stage = RatedStage(), .prepare = [&] {
                     Settings().SetInt("StageClear", each.resultsBefore);
                     Settings().SetInt("RateComplete", each.rated);
                     Settings().SetInt("RateIgnore", each.refusals);
                   }});
    ShowResult(player, 300);
    player.Tap("clear_popup/home");  // before the stars have ended, which must not leave the back key dead
    player.Step();
    ASSERT_EQ(player.Sees("rate_popup"), each.comes);
    if (each.comes) {
      // Two presses count as one refusal, as the sum below expects; the bool adds 1 when the
      // prompt came.
      player.Back();
      player.Back();
    }
    player.Until([] { return MainSceneScript::mode == GameMode::StageSelect; });
    EXPECT_EQ(Settings().GetInt("RateIgnore"), each.refusals + each.comes);
  }
}

TEST(RatePrompt, RatingOpensThePageIfThereIsOneAndGoesOn) {
  for (const std::string address : {"", "https://example.org/rate"}) {
    // Classic results count in StageClear too, so this is the tenth.
    Player player({.prepare = [] { Settings().SetInt("StageClear", 9); }});
    player.device.online.settings.ratingAddress = address;
    StartClassic(player, "2 4");
    ShowResult(player, 500);
    player.Tap("result_popup/retry");
    player.Wait(0.5f);
    EXPECT_FALSE(player.Sees("result_popup"));
    EXPECT_THAT(FindFlaws(), IsEmpty());
    player.Tap("rate_popup/rate");
    // Going back after rating must not count as a refusal, and the retry asked for before the
    // prompt still has to happen.
    player.Back();
    AwaitBoard(player);
    EXPECT_EQ(Hub().m_Score, 0);
    EXPECT_EQ(Settings().GetInt("RateComplete"), 1);
    EXPECT_EQ(Settings().GetInt("RateIgnore"), 0);
    EXPECT_EQ(player.device.shell.opened, address.empty() ? std::vector<std::string>{} : std::vector{address});
  }
}

TEST(Share, PaysOnceADayWhereverItIsPressed) {
  // A text that is no date counts as not shared today.
  Player player({.gold = 0, .prepare = [] { Settings().SetString("DAILYSHARE", "no date"); }});
  EXPECT_TRUE(player.Sees("share/bonus"));
  player.Tap("main_menu/share");
  player.Tap("main_menu/share");
  player.Until(Phrase("SHARE_COPIED"));
  EXPECT_EQ(player.device.shell.shared.back().text, Phrase("SHARE_01"));
  EXPECT_FALSE(player.Sees("share/bonus"));
  player.Wait(3);
  EXPECT_EQ(player.TextOf("main_menu/gold_counter/amount"), "10");

  player.CrashAndRestart();
  EXPECT_FALSE(player.Sees("share/bonus"));
  player.PassDays(1);
  StartClassic(player, "2 4");
  ShowResult(player, 120);
  player.Until("result_popup/bonus");
  player.Tap("result_popup/share");
  player.Tap("result_popup/share");
  EXPECT_EQ(player.device.shell.shared.back().text, "120\nBest My Score!!\n");
  EXPECT_FALSE(player.Sees("result_popup/bonus"));
  player.CrashAndRestart();
  // Each day's first share gives 10; the 120 points are below 400 and add nothing.
  EXPECT_EQ(Profile().coin, 20);
}

// The gold is stored with its day, before the day is stored where the share button looks.
TEST(Share, ACrashBeforeTheDayIsStoredPaysNoMore) {
  Player player({.gold = 0, .prepare = [] { Settings().SetString("DAILYSHARE", "no date"); }});
  const auto blocked = player.device.folders.config / ".stored_settings.json.tmp";
  // A folder under the temporary file's name keeps the settings from being written, while the
  // profile can still be stored.
  std::filesystem::create_directory(blocked);
  player.Tap("main_menu/share");
  std::filesystem::remove(blocked);
  player.CrashAndRestart();
  EXPECT_FALSE(player.Sees("share/bonus"));
  player.Tap("main_menu/share");
  player.Until(Phrase("SHARE_COPIED"));
  player.CrashAndRestart();
  EXPECT_EQ(Profile().coin, 10);
}

}  // namespace
}  // namespace wc
