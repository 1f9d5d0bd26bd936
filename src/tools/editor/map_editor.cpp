/*
 * Puts the question about unsaved changes in front of other actions, and starts plays and tests.
 * An action is handed to CheckSave as a continuation, which runs at once when nothing has changed
 * and otherwise waits in saveCallback_ for AnswerSavePrompt. Play and TestCurrent pass on the path
 * of the stage file, not the board, so changes have to be settled first.
 */
#include "tools/editor/map_editor.h"

#include <utility>

#include "base/log.h"
#include "platform/files.h"
#include "platform/shell.h"

namespace wc {

void MapEditor::CheckSave(Continuation onComplete, Continuation onCancle) {
  if (!isDirty()) return onComplete();
  saveCallback_ = [this, onComplete, onCancle](SaveAnswer answer) {
    const bool goesOn = answer == SaveAnswer::kIgnore || (answer == SaveAnswer::kSave && Save());
    // Either continuation may be empty, and calling an empty std::function throws.
    if (const Continuation& next = goesOn ? onComplete : onCancle) next();
  };
}

void MapEditor::AnswerSavePrompt(SaveAnswer answer) {
  // The callback is taken out before it runs, so a continuation that asks again can store its own
  // question without losing it here.
  if (const auto callback = std::exchange(saveCallback_, nullptr)) callback(answer);
}

bool MapEditor::MayClose(Continuation close) {
  if (!isDirty()) return true;
  if (!IsAskingToSave()) {  // a question that is up already guards the changes too
    if (tester.isWorking()) tester.StopWork();
    CheckSave(std::move(close));
  }
  return false;
}

void MapEditor::Play() {
  if (resetPopup) return;
  // If the changes are ignored, the file is played as it was last saved.
  CheckSave([this] {
    const PlayRequest request{stageloaderIdx_, currWorkingFolderName(), SelectedStageFile()};
    try {
      // What the game would refuse is better told here, where it can be mended.
      Simulator().Setup(TextAssetsIn(links_.assets), request.stageFilename);
    } catch (const std::exception& error) {
      message = std::string("The stage cannot be played.\n") + error.what();
      return;
    }
    links_.play(request);
  });
}

void MapEditor::TestCurrent() {
  if (testRepeatCount.empty()) return;
  CheckSave([this] {
    // Text that is no integer becomes 0, and then no test starts.
    const int repeat = ParseInteger(testRepeatCount).value_or(0);
    if (repeat >= 1) tester.TestCurrentStage(SelectedStageFile(), currWorkingFolderName(), stageloaderIdx_ + 1, repeat);
  });
}

void MapEditor::TestRange(void (AIManager::*test)(const std::string&, int, int, int)) {
  if (testStartStage.empty() || testEndStage.empty() || testRepeatCount.empty()) return;
  CheckSave([this, test] {
    const int start = ParseInteger(testStartStage).value_or(0);
    const int end = ParseInteger(testEndStage).value_or(0);
    const int repeat = ParseInteger(testRepeatCount).value_or(0);
    // The start has to lie below the end: 3 and 4 run, 3 and 3 do nothing.
    if (repeat >= 1 && start >= 1 && start < end) (tester.*test)(currWorkingFolderName(), start, end, repeat);
  });
}

void MapEditor::ShowExplorer(const std::filesystem::path& itemPath) {
  Log(itemPath.string());
  if (!links_.shell.OpenFolder(itemPath)) message = "The file browser could not be started.\n" + itemPath.string();
}

void MapEditor::RemovePlayerData() {
  DeleteFile(links_.profileFile);
  if (links_.forgetProfile) links_.forgetProfile();
}

}  // namespace wc
