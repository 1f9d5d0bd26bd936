#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "board/rules/simulator.h"
#include "board/rules/tester/ai_result_logger.h"

namespace wc {

// One play of a stage.
struct TestResultData {
  int count = 0;  // the play's number, from 1
  MapMissionType mission = MapMissionType::Basic;
  int limit_move = 0;
  int a_move = 0;
  int end_move = 0;
  int a_score = 0;  // 0 after a game over
  int a_star = 0;
  bool complete = false;
  float time = 0;
  int bestMerge = 0;
  int bestMergeCount = 0;
};

// The stage tester: lets the move chooser play a stage file, one move a frame, and reports into `AILogger`.
class AIManager {
 public:
  AIManager(TextAssets assets, std::uint64_t seed) : assets_(std::move(assets)), random_(seed) {}

  void TestCurrentStage(std::filesystem::path mapPath, const std::string& workingFolder, int stageNumber, int repeat);
  // The two range tests write their header and play nothing.
  void TestDefaultStage(const std::string& workingFolder, int startNumber, int endNumber, int repeat);
  void TestGenerateStage(const std::string& workingFolder, int startNumber, int endNumber, int repeat);

  // Once a frame.
  void Update();
  // Hides the tester's screen; the play in progress records nothing.
  void StopWork();

  bool isWorking() const { return isWorking_; }  // the screen is up, also after the last play
  bool IsPlaying() const { return sim_ || playsLeft_ > 0; }
  const std::vector<TestResultData>& records() const { return records_; }
  const std::string& testedStage() const { return testedStage_; }  // such as "Normal 12"
  // Says why the last test's stage could not be set up; empty when it could.
  const std::string& setupError() const { return setupError_; }

  // The log's view. The thumb of its scroll bar is the share of the log that `linesInView` make up.
  float ThumbSize() const;
  void ScrollUpdate() { vSbarValue = 1 - ThumbSize(); }
  float linesInView = 40;
  float vSbarValue = 0;

  // The result window: the board after each move.
  void StepResult(int step);
  int ShownResultIndex() const { return isAutoUpdate ? resultLogger.resultCount - 1 : loggerPointer; }
  std::string ShownResult() const { return resultLogger.GetResult(ShownResultIndex()); }
  AIResultLogger resultLogger;
  int loggerPointer = -1;
  bool isAutoUpdate = true;

 private:
  void StartWork(std::string_view title, const std::string& workingFolder);
  void LogRange(int startNumber, int endNumber, int repeat);
  bool BeginPlay();
  void EndPlay();

  TextAssets assets_;
  Random random_;
  bool isWorking_ = false;
  std::filesystem::path mapPath_;
  std::string testedStage_;
  std::string setupError_;
  int playsLeft_ = 0;
  std::optional<Simulator> sim_;
  std::vector<TestResultData> records_;
};

}  // namespace wc
