/*
 * Runs the automatic player on the stage files and checks its log, its records and the result
 * shown. Start presses the button for the current stage, and each Update then makes one move, so
 * RunFrames decides how far a play gets. The log is a shared instance that a new run begins
 * afresh. The last test covers the parser that turns result text into coloured columns.
 */
#include "board/rules/tester/ai_logger.h"
#include "platform/files.h"
#include "tools/editor_desk.h"
#include "tools/tester/result_text.h"

namespace wc {
namespace {

class Tester : public EditorDesk {
 protected:
  // Slot 0 of the shared log, which the runs in these tests write to.
  static std::string LogText() { return AILogger::Instance().GetString(0); }

  AIManager& Start(const char* repeat) {
    editor->testRepeatCount = repeat;
    editor->TestCurrent();
    return editor->tester;
  }
  void RunFrames(int frames) {
    while (frames-- > 0) editor->tester.Update();
  }
};

TEST_F(Tester, LogsOneLineAPlayAndOneDotAFrame) {
  const AIManager& tester = Start("3");
  RunFrames(2);
  const std::string header =
      "== 테스터(현재) 작업시작 ==\n작업폴더 : Normal\n스테이지 : 1\n반복횟수 : 3\n테스트 시작 : " +
      File("Normal/1.json").string() + "\n";
  EXPECT_EQ(LogText(), header + "1..");
  EXPECT_EQ(tester.resultLogger.resultCount, 2);

  // Three plays of at most 60 moves need about 180 frames, so 300 finish them.
  RunFrames(300);
  ASSERT_EQ(tester.records().size(), 3u);
  std::string plays;
  for (const TestResultData& record : tester.records()) {
    // The log's own spelling, which has to match. A play of 12 moves is its number, 12 dots and
    // this word, with 48 moves left and a time of 36.
    plays += std::to_string(record.count) + std::string(record.a_move, '.') + "Sucess\n";
    EXPECT_TRUE(record.complete && record.a_score >= 40);
    EXPECT_EQ(record.end_move, 60 - record.a_move);
    EXPECT_EQ(record.time, record.a_move * 3);
  }
  EXPECT_EQ(LogText(), header + plays);
  // The run stays open after its last play until it is stopped.
  EXPECT_TRUE(tester.isWorking() && !tester.IsPlaying());
}

TEST_F(Tester, ALostPlayScoresNothing) {
  editor->settings.moveLimit[0] = "5";
  editor->settings.clearScore = "9999";
  // The tester reads the stage from its file, so the settings must be saved first.
  ASSERT_TRUE(editor->Save());
  const AIManager& tester = Start("1");
  RunFrames(20);
  EXPECT_THAT(LogText(), testing::EndsWith(".Fail\n"));
  // The play did merge something, so the score of 0 comes from losing and not from an idle run.
  EXPECT_GT(tester.records().at(0).bestMerge, 0);
  EXPECT_EQ(tester.records().at(0).a_score, 0);
}

TEST_F(Tester, ClosingEndsThePlayInProgressWithoutARecord) {
  AIManager& tester = Start("3");
  while (tester.IsPlaying() && tester.records().empty()) RunFrames(1);
  // Two moves into the second play, which is why the log ends in 2 and two dots.
  RunFrames(2);
  tester.StopWork();
  RunFrames(300);
  EXPECT_EQ(tester.records().size(), 1u);
  EXPECT_THAT(LogText(), testing::EndsWith("Sucess\n2.."));
}

// The log shows the header, the test line and the play number and nothing more; the panel says why.
TEST_F(Tester, AStageThatCannotBeSetUpEndsTheLogAtThePlayNumber) {
  // The editor opened the stage before this, so only the tester meets the bad file.
  WriteFileSafely(File("Normal/1.json"), "{\"musicNumber\": 99}");
  const AIManager& tester = Start("3");
  RunFrames(5);
  EXPECT_THAT(LogText(), testing::EndsWith("테스트 시작 : " + File("Normal/1.json").string() + "\n1"));
  EXPECT_THAT(tester.setupError(), testing::ContainsRegex("1.json: musicNumber"));
  EXPECT_TRUE(tester.isWorking() && !tester.IsPlaying());
  EXPECT_EQ(tester.resultLogger.resultCount, 0);
}

TEST_F(Tester, RangeTestsNeedARangeAndWriteOnlyTheirHeader) {
  EXPECT_FALSE(Start("0").isWorking());
  editor->testRepeatCount = "2";
  // The check at the top of the loop is about the pair before. The one valid pair must therefore
  // stay last, since it starts a run.
  for (const auto& [start, end] : {std::pair{"5", "5"}, {"0", "5"}, {"", "5"}, {"1", "-"}, {"1", "2"}}) {
    EXPECT_FALSE(editor->tester.isWorking());
    editor->testStartStage = start;
    editor->testEndStage = end;
    editor->TestDefault();
  }
  RunFrames(5);
  const std::string range = "\n작업폴더 : Normal\n시작레벨 : 1\n종료레벨 : 2\n반복횟수 : 2\n";
  EXPECT_EQ(LogText(), "== 테스터 작업시작 ==" + range);
  editor->TestGenerate();
  EXPECT_EQ(LogText(), "== 제네레이터 작업시작 ==" + range);
}

TEST_F(Tester, SteppingLeavesAutoFromTheLastResult) {
  AIManager& tester = Start("1");
  // Five frames give the results 0 to 4, and auto shows the last.
  RunFrames(5);
  // One step back from 4 gives 3, and one step on stays at 4, the end. Auto is switched on again
  // before each step, so both start from the last result.
  for (const auto& [step, index] : {std::pair{-1, 3}, {1, 4}}) {
    tester.isAutoUpdate = true;
    tester.StepResult(step);
    EXPECT_EQ(tester.ShownResultIndex(), index);
  }
  RunFrames(1);
  // A sixth result has arrived, but without auto the shown one stays.
  EXPECT_EQ(tester.ShownResult(), tester.resultLogger.logQueue[4]);
}

TEST(ResultText, TagsBecomeColoursAndTabsColumns) {
  const auto lines = ParseResultText("x\t<color=orange>2</color>(F)\t<color=nosuch>S</color>\r\n\n<color=open");
  ASSERT_EQ(lines.size(), 3u);
  // The third value is the column, counted from tabs. An unknown colour loses its tag and leaves
  // the text uncoloured, and the carriage return is dropped.
  EXPECT_EQ(lines[0], (ResultLine{{"x"}, {"2", Rgb(0xffa500), 1}, {"(F)", {}, 1}, {"S", {}, 2}}));
  // The blank line in between counts, and a tag without an end stays text.
  EXPECT_EQ(lines[2], (ResultLine{{"<color=open"}}));
}

}  // namespace
}  // namespace wc
