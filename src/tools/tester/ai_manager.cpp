/*
 * Runs the stage tester as a small state machine driven by `Update`. `TestCurrentStage` sets the
 * number of plays; then `BeginPlay` makes a simulator, later frames advance it, and `EndPlay`
 * stores its record and drops it. An engaged `sim_` means that a play is under way, and
 * `playsLeft_` counts those not yet begun. Every test enters through `StartWork`, which clears
 * what the last one left.
 */
#include "tools/tester/ai_manager.h"

#include <algorithm>

#include "base/log.h"
#include "board/rules/tester/ai_logger.h"

namespace wc {
namespace {

constexpr float kSecondsPerMove = 3;

AILogger& Logger() { return AILogger::Instance(); }

TestResultData RecordOf(const Simulator& sim, int count) {
  return {.count = count,
          .mission = sim.mapMissionType,
          .limit_move = sim.moveLimit,
          .a_move = sim.moveCount,
          .end_move = sim.MovesLeft(),
          .a_score = sim.over ? 0 : sim.score,
          .a_star = sim.star,
          .complete = sim.missionClear,
          .time = sim.moveCount * kSecondsPerMove,
          .bestMerge = sim.bestMerge,
          .bestMergeCount = sim.bestMergeCount};
}

}  // namespace

void AIManager::TestCurrentStage(std::filesystem::path mapPath, const std::string& workingFolder, int stageNumber,
                                 int repeat) {
  StartWork("== 테스터(현재) 작업시작 ==", workingFolder);
  Logger().AddLogFormat("스테이지 : {0}\n", stageNumber);
  Logger().AddLogFormat("반복횟수 : {0}\n", repeat);
  Logger().AddLogLine("테스트 시작 : " + mapPath.string());
  ScrollUpdate();
  // Moved only now, as the log line above still needs the path.
  mapPath_ = std::move(mapPath);
  testedStage_ = fmt::format("{} {}", workingFolder, stageNumber);
  // Has to follow `StartWork`, which sets the count to 0. The next `Update` begins the first play.
  playsLeft_ = repeat;
}

void AIManager::TestDefaultStage(const std::string& workingFolder, int startNumber, int endNumber, int repeat) {
  StartWork("== 테스터 작업시작 ==", workingFolder);
  LogRange(startNumber, endNumber, repeat);
}

void AIManager::TestGenerateStage(const std::string& workingFolder, int startNumber, int endNumber, int repeat) {
  StartWork("== 제네레이터 작업시작 ==", workingFolder);
  LogRange(startNumber, endNumber, repeat);
}

void AIManager::Update() {
  // A finished play takes this frame for its record; the next one begins in the following frame. A
  // play that begins below also makes its first move at once.
  if (sim_ && (sim_->over || sim_->missionClear)) return EndPlay();
  if (!IsPlaying() || (!sim_ && !BeginPlay())) return;
  Logger().AddLog(".");
  sim_->Start();
}

void AIManager::StopWork() {
  isWorking_ = false;
  playsLeft_ = 0;
  sim_.reset();
}

// 40 lines in view of 160 give 0.25, and `ScrollUpdate` then puts the bar at 0.75. An empty log
// counts as one line, which avoids a division by zero and gives a full thumb.
float AIManager::ThumbSize() const { return std::min(linesInView / std::max(Logger().lineCount(), 1), 1.f); }

void AIManager::StepResult(int step) {
  const int last = resultLogger.resultCount - 1;
  const int wanted = ShownResultIndex() + step;
  loggerPointer = step < 0 ? std::max(wanted, 0) : std::min(wanted, last);
  // Stepping ends the following of the newest board; from here on `loggerPointer` decides what is
  // shown.
  isAutoUpdate = false;
}

void AIManager::StartWork(std::string_view title, const std::string& workingFolder) {
  StopWork();
  isWorking_ = true;
  records_.clear();
  setupError_.clear();
  resultLogger.Clear();
  Logger().Clear();
  Logger().AddLogLine(title);
  Logger().AddLogFormat("작업폴더 : {0}\n", workingFolder);
}

void AIManager::LogRange(int startNumber, int endNumber, int repeat) {
  Logger().AddLogFormat("시작레벨 : {0}\n", startNumber);
  Logger().AddLogFormat("종료레벨 : {0}\n", endNumber);
  Logger().AddLogFormat("반복횟수 : {0}\n", repeat);
  ScrollUpdate();
}

bool AIManager::BeginPlay() {
  // Counted down at the start, so during the last play only `sim_` keeps `IsPlaying` true.
  --playsLeft_;
  Logger().AddLog(records_.size() + 1);
  // Each play gets its own seed, so repeats of one stage can differ.
  sim_.emplace(random_.Next());
  sim_->resultLogger = &resultLogger;
  try {
    sim_->Setup(assets_, mapPath_);
  } catch (const std::exception& error) {
    // The tester's log ends at the play's number; the screen and the diagnostic log say why.
    setupError_ = fmt::format("The stage cannot be set up: {}", error.what());
    Log(setupError_);
    // Gives up the remaining repeats too, as they would load the same file.
    playsLeft_ = 0;
    sim_.reset();
  }
  return sim_.has_value();
}

void AIManager::EndPlay() {
  if (sim_->over) Logger().AddLog("Fail");
  if (sim_->missionClear) Logger().AddLog("Sucess");
  Logger().AddLog("\n");
  // Follows the line end, so that the thumb is worked out from the grown log.
  ScrollUpdate();
  records_.push_back(RecordOf(*sim_, static_cast<int>(records_.size()) + 1));
  sim_.reset();
}

}  // namespace wc
