/*
 * Checks the automatic player and the text it leaves behind. GetDirectionFromStageAI tries the
 * four directions on the model and picks one, Start plays with those choices, and the loggers and
 * BoardDump turn the course of the game and the board into text. The tests hold the exact text,
 * down to tabs and line ends.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "board/rules/tester/ai_logger.h"
#include "board/rules/tester/ai_result_logger.h"
#include "board/rules/tester/board_dump.h"
#include "support/rules/board_picture.h"

namespace wc {
namespace {

using enum DRAG_DIRECTION;
using enum MapMissionType;

// In the first case UP and DOWN both merge the 8s for 16, and UP is tried earlier. In the second,
// RIGHT scores just 4 but merges on the floor that clears the stage. In the third, merging the 8s
// scores more but lets the time bomb go off, while UP merges the bomb away.
TEST(MoveChooser, PrefersAClearThenScoreThenAnySafeMove) {
  const struct {
    const char *what, *picture;
    MapMissionType mission;
    std::set<DRAG_DIRECTION> choices;
  } kCases[] = {
      {"the best score, and the earlier of a tie", "8 / 8 2 2", Score, {UP}},
      {"a clear before a better score", "8 / 8 2 2_1", Tile, {RIGHT}},
      {"no score that loses", "2t1 / 2 8 8", Score, {UP}},
      {"any move that changes the board", "2", Score, {RIGHT, UP}},
      {"any at all when every move loses", "2t1", Score, {LEFT, RIGHT, UP, DOWN}},
  };
  for (const auto& test : kCases) {
    std::set<DRAG_DIRECTION> choices;
    // Fifty seeds make it very unlikely that one of several random choices is missed.
    for (int seed = 0; seed < 50; ++seed) {
      Simulator model = TesterModel(DrawStage(test.picture, test.mission, 3), seed);
      model.saveall();
      choices.insert(model.GetDirectionFromStageAI());
      // The trials have to leave the board as it was.
      ASSERT_EQ(PictureOf(model), test.picture);
    }
    EXPECT_EQ(choices, test.choices) << test.what;
  }
}

TEST(MoveChooser, ReportsItsOwnMovesAndNotItsTrials) {
  AIResultLogger results;
  // The logger is one shared instance, so entries from earlier tests must go first.
  AILogger::Instance().Clear();
  Simulator model = TesterModel(DrawStage("2 2"));
  model.resultLogger = &results;
  model.isLogging = true;
  model.Start();
  // The four trials end in boards too, but just the finished game counts as a result.
  EXPECT_EQ(results.resultCount, 1);
  EXPECT_EQ(results.lastResult, BoardDump(model));
  EXPECT_EQ(results.GetResult(1), "");
  EXPECT_EQ(AILogger::Instance().GetString(0), "LEFT => 4\nRIGHT => 4\nUP => 0\nDOWN => 0\nbestDirection => LEFT\n");
}

TEST(BoardDump, ShowsEveryKindAndCounter) {
  // A row of the board prints as two lines, one for flags and floors and one for blocks. The
  // counts near the end follow the wanted flags ^8 and ^4 and not the blocks, so 2 reads 0
  // although a 2 is on the board.
  Simulator model = TesterModel(DrawStage("S W B3l2 / 2f^8 4096t5v_2 8192b^4_1 / 8r", Flag, 3));
  model.lastMapFile = "a/1.json";
  model.over = true;
  EXPECT_EQ(BoardDump(model),
            "a/1.json\n\n"
            "-\t-\t-\t\n<color=silver>S</color>\t<color=brown>W</color>\t<color=green>B3</color>(L2)\t\n"
            "T8\t(F2)\tT4(F1)\t\n"
            "<color=orange>2</color>(F)\t<color=red>4096</color>(T5)(V)\t<color=white>8192</color>(B)\t\n"
            "-\t-\t-\t\n<color=darkblue>8</color>(R)\tx\tx\t\n"
            "\n\n\r\nMapMissionType :     Flag\r\nScore :     1000000/0\r\nMoveLimit : 20/0\r\nFruitCount: 0\r\n"
            "TileCount:  0\r\nFlagCount:  0\r\nBushCount:  0\r\n\r\nComboCount: 0\r\nHighNumber: 8192\r\n\r\n"
            " 2:0/0, 4:1/0, 8:1/0, 16:0/0, 32:0/0, 64:0/0, 128:0/0, 256:0/0, 512:0/0, 1024:0/0, 2048:0/0, 4096:0/0,"
            "\r\n\r\nGameOver!!\r\n\r\n");
}

TEST(BoardDump, ShowsABlockOfNoKnownKindAsAnEmptyWhiteText) {
  Simulator model = TesterModel(DrawStage("2", Score, 3));
  // The block is put straight into the grid to get a kind without a symbol. It prints as empty
  // text, unlike an empty cell, which prints as x.
  model.grid[0].emplace(IntVector{0, 0}, BlockType::None);
  EXPECT_THAT(BoardDump(model), testing::HasSubstr("\n<color=white></color>\tx\tx\t\n"));
}

TEST(AILogger, JoinsFragmentsAndKeepsTheNewestEntries) {
  AILogger log;
  for (const char* text : {"", "0", "A\n", "B", "C\n"}) log.AddLog(text);
  EXPECT_EQ(log.lineCount(), 3);
  // The argument is a position between 0 and 1: 0.4 of three entries skips the first. B and C,
  // added separately, come back as one line.
  EXPECT_EQ(log.GetString(0.4f), "A\nBC\n");

  log.Clear();
  for (int line = 0; line <= AILogger::maxLine; ++line) log.AddLogLine(std::to_string(line));
  EXPECT_EQ(log.lineCount(), AILogger::maxLine);
  EXPECT_THAT(log.GetString(0.5f), testing::AllOf(testing::StartsWith("5001\n"), testing::EndsWith("\n5100\n")));
  EXPECT_EQ(log.GetString(1), "");
}

}  // namespace
}  // namespace wc
