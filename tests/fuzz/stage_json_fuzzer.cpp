// Any text gives an error, or a stage that survives being written, read again and played.

#include "base/log.h"
#include "board/rules/simulator.h"
#include "board/rules/stage/stage_json.h"

using namespace wc;

static void Play(const StageData& stage) {
  auto tables = std::make_shared<CreationLevelTable>();
  // One level that gives weight to the first two entries only, enough for the board to have
  // something to create.
  tables->table.push_back({stage.creationLimitTable[0], {{.creationTable = {3, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}}});
  Simulator board;
  board.Setting(std::make_shared<StageData>(stage), tables, 0);
  // The directions are the values 1 to 4 in turn, three times each.
  for (int move = 0; move < 12; ++move) board.MovePanelTest(static_cast<DRAG_DIRECTION>(1 + move % 4));
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
  StageData stage;
  try {
    stage = ParseStage({data, size}, "input");
  } catch (const StageError&) {
    return 0;
  }
  const std::string indented = WriteStageIndented(stage);
  // Text is compared with text: what the first writing produced must come out the same after
  // another reading. This parse stands outside the try, so a written stage that is refused counts
  // as a failure too.
  if (WriteStageIndented(ParseStage(indented, "indented")) != indented) Fatal("The indented copy differs");
  const std::string compact = WriteStageCompact(stage);
  if (WriteStageCompact(ParseStage(compact, "compact")) != compact) Fatal("The compact copy differs");
  Play(stage);
  return 0;
}
