/*
 * Exercises the stage tool's commands on stages written to a temporary folder: charting results,
 * replaying operations, paying bonuses, rehearsing many plays and balancing. Write saves a drawn
 * stage as a file, which the tests pass to Replay or to a command, or load for Rehearse, together
 * with the project's own assets and spawn tables. Several tests depend on the file itself, as
 * balancing rewrites it and later steps read it again.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "base/log.h"
#include "board/rules/stage/stage_json.h"
#include "stagetool/commands.h"
#include "stagetool/play/clear_bonus.h"
#include "stagetool/play/curve.h"
#include "stagetool/play/report.h"
#include "stagetool/replay.h"
#include "support/common/project_paths.h"
#include "support/common/temp_folder.h"
#include "support/rules/board_picture.h"

namespace wc {
namespace {

using enum MapMissionType;
using testing::HasSubstr;

class StageTool : public testing::Test {
 protected:
  StageTool() { SetLogEnabled(false); }

  // The path is the same on each call, so a second Write in a test replaces the first stage.
  std::filesystem::path Write(StageData stage, int spawns = 1) {
    stage.creationLimit = spawns;
    std::filesystem::create_directory(folder_ / "Hard");
    std::ofstream(folder_ / "Hard/1.json") << WriteStageCompact(stage);
    return folder_ / "Hard/1.json";
  }

  TempFolder folder_;
  TextAssets assets_ = TextAssetsIn(SourcePath("assets"));
  // Must stay below assets_: members are initialized in the order they are declared, and this one
  // reads the assets.
  SpawnTables tables_ = LoadSpawnTables(assets_);
};

TEST_F(StageTool, TheCurveChartsEachFolderEasiestFirst) {
  // A chart is 840 wide and 200 high, with each stage in the middle of its share of the width: two
  // stages stand at 210 and 630, a single one at 420. Height falls as the clear share rises, so 1
  // gives 0, 0.5 gives 100 and 0 gives 200. The last point of Hard, 150, matches its mean share of
  // 0.25. The & of the folder name, which is special in SVG, comes out as _.
  const StageData stage = DrawStage("2 2", Score, 3);
  const Play won{.ending = Ending::Cleared}, lost;
  const std::string svg = CurveSvg(
      {{"Hard/1.json", stage, 0, {won, lost}}, {"Hard/2.json", stage, 0, {lost}}, {"Q&A/1.json", stage, 0, {won}}});
  EXPECT_THAT(svg, testing::ContainsRegex(">Q_A<.*'420.0,0.0 '.*>Hard<.*'210.0,100.0 630.0,200.0 '.*'420.0,150.0 '"));
}

TEST_F(StageTool, TheCurveChartsFoldersApartThatShareAName) {
  const StageData stage = DrawStage("2 2", Score, 3);
  const Play won{.ending = Ending::Cleared}, lost;
  const std::string svg = CurveSvg(
      {{"a/Hard/1.json", stage, 0, {won}}, {"b/Hard/1.json", stage, 0, {lost}}, {"a/Hard/2.json", stage, 0, {won}}});
  // Two charts: a/Hard with two stages at 100%, then b/Hard with one at 0%.
  EXPECT_THAT(svg, testing::ContainsRegex(">Hard<.*'210.0,0.0 630.0,0.0 '.*>Hard<.*'420.0,200.0 '"));
}

TEST_F(StageTool, ReplayAppliesEveryOperation) {
  // No block spawns, so the dumps are predictable. Left merges the 2s into a 4 at 0,0, floor takes
  // the floor at 2,0 from 2 to 1, hammer removes the 8 and delete:4 removes both 4s, which leaves
  // only the 16. Each operation adds one dump, and a dump prints the floors of a row above its
  // blocks.
  const auto file = Write(DrawStage("4 8 16 / 2 2 ._2", Score, 3), 0);
  const auto dumps = nlohmann::json::parse(
      Replay(assets_, file, {"left", "floor:2,0", "hammer:1,1", "delete:4", "clear:5", "shuffle"}, 1));
  ASSERT_EQ(dumps.size(), 6u);
  EXPECT_THAT(dumps[0], HasSubstr("(F2)\t\n<color=brown>4</color>\tx\tx\t\n"));
  EXPECT_THAT(dumps[4], HasSubstr("x\tx\t<color=fuchsia>16</color>\t\n-\t-\t(F1)\t\nx\tx\tx\t\n"));
  // An unknown word, a cell off the 3x3 board, a missing coordinate, trailing text and a missing
  // number. The message must quote the operation.
  for (const char* bad : {"jump", "hammer:3,0", "floor:1", "delete:2x", "clear:"}) {
    EXPECT_THAT([&] { Replay(assets_, file, {bad}, 1); },
                testing::ThrowsMessage<std::invalid_argument>(HasSubstr(bad)));
  }
}

TEST_F(StageTool, ReplayRefusesWhatTheGameRefuses) {
  const auto file = Write(DrawStage("S 8 / 2 2 ._2", Score, 3), 0);
  const struct {
    std::vector<std::string> operations;
    const char* reason;
  } kCases[] = {
      {{"hammer:0,1"}, "nothing to break"},  // stone
      {{"hammer:2,1"}, "nothing to break"},  // an empty cell
      {{"floor:0,0"}, "a block stands"},
      {{"floor:2,1"}, "no floor"},
      {{"delete:8"}, "only all 2s or all 4s"},
      {{"delete:4"}, "no such block"},
      {{"hammer:1,1", "left", "delete:4"}, "every block"},  // the 8 broken and the 2s merged: a lone 4
      {{"clear:-1"}, "0 or more"},
  };
  // Each case starts again from the file. Only the last operation may be refused, so those before
  // it have to succeed.
  for (const auto& test : kCases) {
    EXPECT_THAT([&] { Replay(assets_, file, test.operations, 1); },
                testing::ThrowsMessage<std::invalid_argument>(HasSubstr(test.reason)))
        << test.operations.back();
  }
  // The accepted counterparts. delete:2 passes because the 8 remains, and the hammer may then take
  // that last block, although delete may not empty the board.
  EXPECT_NO_THROW(Replay(assets_, file, {"floor:2,0", "delete:2", "hammer:1,1", "clear:0"}, 1));

  StageData oneMove = DrawStage("S 8 / 2 2 ._2", Score, 3);
  oneMove.moveLimitArray[0] = 1;
  // This overwrites the file used above, so the earlier cases must be finished by now. The one
  // move goes to left, and shuffle then comes too late.
  const auto lastMoveMade = Write(oneMove, 0);
  EXPECT_THAT(
      [&] {
        Replay(assets_, lastMoveMade, {"left", "shuffle"}, 1);
      },
      testing::ThrowsMessage<std::invalid_argument>(HasSubstr("the game is over")));
}

TEST_F(StageTool, PaysBonusesAsTheLiveGameDoes) {
  // A number pays twice its value and a super one four times, so 8 pays 16 or 32. A light pays 100
  // and doubles a block it reaches in time. With four moves left, 8 is doubled twice to 32 and
  // pays 64, while four lights pay 400. The 512 is doubled once to 1024, which takes no more
  // lights, yet five were sent: 500 + 2048. A board with only a 1024 sends none, so just the raise
  // of 500 is added.
  const struct {
    const char *what, *picture;
    int movesLeft, clearScore;
    bool superBlocks;
    int score;
  } kCases[] = {
      {"no move left: no raise either", "8 S B3", 0, 500, false, 16 + 4},
      {"only numbers are super", "8 B4", 0, 0, true, 32 + 8},
      {"the raise waits for its light", "8", 1, 500, false, 500 + 100 + 32},
      {"the last two lights land after the block has paid", "8", 4, 0, false, 400 + 64},
      {"no block to light: the raise alone", "1024", 9, 500, false, 500 + 2048},
      {"lights under way pay without doubling", "512", 20, 0, false, 500 + 2048},
  };
  for (const auto& test : kCases) {
    Simulator board = TesterModel(DrawStage(test.picture));
    board.moveLimit = test.movesLeft;
    board.targetScore1 = test.clearScore;
    Random random;
    EXPECT_EQ(ScoreWithBonuses(board, test.superBlocks, random), test.score) << test.what;
  }
}

TEST_F(StageTool, PlayAndCurveNameAStageThatCannotBeReadAndGoOn) {
  const auto file = Write(DrawStage("2 2", Score, 3));
  // Opening a pipe for reading waits until someone writes to it, so a command that does not look
  // at the file type first would hang here.
  ASSERT_EQ(mkfifo((file.parent_path() / "2.json").c_str(), 0600), 0);
  const Paths files = ListStageFiles({file.parent_path()});
  // The plus turns the lambda into a plain function pointer. Both entries of the list must have
  // the same type, and &CurveCommand is such a pointer.
  for (const auto command : {+[](const Paths&files, const SpawnTables&tables, const PlayOptions&options) {
                               return PlayCommand(files, tables, options, false);
                             },
                             &CurveCommand}) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    // The result is 1 because of the unreadable file, even though the readable stage is still
    // reported.
    EXPECT_EQ(command(files, tables_, {.plays = 2}), 1);
    EXPECT_THAT(testing::internal::GetCapturedStdout(), HasSubstr("Hard"));
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("2.json: cannot be read: it is not a regular file"));
  }
}

TEST_F(StageTool, TheSeedAloneDecidesTheFigures) {
  const PlayableStage stage = LoadPlayableStage(Write(DrawStage("8f . . 16f / 2", Fruit)), tables_);
  EXPECT_TRUE(stage.superBlocks);
  // The report must be the same for one worker and for seven, so no play may depend on which
  // thread runs it or when. Another seed must change it.
  const auto figures = [&](std::uint64_t seed, int threads) {
    return ReportJson({{"", stage.data, 0, Rehearse(stage, {.seed = seed, .workers = {threads}})}});
  };
  EXPECT_EQ(figures(1, 1), figures(1, 7));
  EXPECT_NE(figures(1, 1), figures(2, 1));
}

TEST_F(StageTool, BalanceHoldsForOtherSeeds) {
  for (MapMissionType mission : {Fruit, Score}) {
    const auto file = Write(DrawStage("32f . . 16f / 2", mission));
    // Balancing writes its result into the file, so the stage has to be loaded after this.
    ASSERT_EQ(BalanceCommand({file}, tables_, {.clearRate = 0.55, .scoreMoves = 30}, false), 0);

    const PlayableStage stage = LoadPlayableStage(file, tables_);
    const auto measure = [&](int level) {
      return StageReport(file, stage.data, level, Rehearse(stage, {.plays = 1000, .level = level, .seed = 77}));
    };
    const StageReport hard = measure(0), normal = measure(1), easy = measure(2);
    // With 1000 plays, chance alone moves a rate near 0.55 by about 0.016 (one standard
    // deviation), so the tolerance also leaves room for the error of the balancing itself.
    EXPECT_NEAR(hard.clearRate, 0.55, 0.07);
    EXPECT_NEAR(hard.twoStarShare, 0.6, 0.08);
    EXPECT_NEAR(hard.threeStarShare, 0.2, 0.08);
    EXPECT_GT(normal.clearRate, hard.clearRate);
    // Equality is allowed, since both levels may already be won in each play.
    EXPECT_GE(easy.clearRate, normal.clearRate);
    // The move limit was asked for only in Score missions, so other missions pass without a look
    // at it.
    EXPECT_TRUE(mission != Score || hard.moveLimit == 30) << hard.moveLimit;
  }
}

TEST_F(StageTool, BalanceLeavesAStageThatCannotBeWonAsItWas) {
  const auto file = Write(DrawStage("4096f 2", Fruit));
  // The raw text is compared, so even a rewrite with equal values but another layout would count
  // as a change.
  const std::string before = ReadStageText(file);
  EXPECT_EQ(BalanceCommand({file}, tables_, {.play = {.plays = 20}}, false), 1);
  EXPECT_EQ(ReadStageText(file), before);
}

}  // namespace
}  // namespace wc
