/*
 * Moves the editor from one stage to another. The selection (workingFolderIdx_, stageloaderIdx_)
 * changes first, while prevWorkingFolderIdx_ and curStageIdx_ still name the stage on the board,
 * so a save made from the question goes to the old stage's file. OpenLoadStage then opens the
 * selected stage, and its two continuations either settle the selection or put it back.
 */
#include <algorithm>

#include "base/log.h"
#include "platform/stored_settings.h"
#include "tools/editor/map_editor.h"
#include "tools/editor/stage_folder.h"

namespace wc {
namespace {

constexpr int kStageNumbers = 10000;
constexpr char kLastStageKey[] = "LASTSTAGE";
constexpr char kWorkingFolderKey[] = "WORKINGFOLODER";
constexpr char kDefaultFolder[] = "Normal";

std::filesystem::path StageFile(const std::filesystem::path& folder, int stageIdx) {
  return folder / (std::to_string(stageIdx + 1) + ".json");
}

}  // namespace

// Members are initialised in order of declaration, tester before links_, so links.assets is read
// before links is moved from.
MapEditor::MapEditor(EditorLinks links) : tester(TextAssetsIn(links.assets), links.seed), links_(std::move(links)) {
  curStageIdx_ = std::clamp(links_.stored.GetInt(kLastStageKey), 0, kStageNumbers - 1);
  ReturnToShownStage();
  FindWorkingFolders();
  const auto stored = std::ranges::find(folderNames_, links_.stored.GetString(kWorkingFolderKey, kDefaultFolder));
  prevWorkingFolderIdx_ = stored == folderNames_.end() ? 0 : static_cast<int>(stored - folderNames_.begin());
  UseFolder(prevWorkingFolderIdx_);
  if (!OpenSelectedStage()) OpenResetPopup(false);
}

void MapEditor::OnWorkingFolderChanged(int index) {
  UseFolder(index);
  OpenLoadStage([this, index] { prevWorkingFolderIdx_ = index; },
                [this] {
                  if (resetPopup && resetPopup->canCancle) resetPopup.reset();
                  // This also restores the stored folder name, which the first UseFolder call had
                  // overwritten.
                  UseFolder(prevWorkingFolderIdx_);
                });
}

void MapEditor::OnStageNumberChanged() {
  // Empty or unreadable text selects stage 1, and 20000 selects stage 10000.
  stageloaderIdx_ = std::clamp(ParseInteger(levelSelectField).value_or(0), 1, kStageNumbers) - 1;
}

void MapEditor::OnStageNumberEntered() {
  OpenLoadStage([this] { links_.stored.SetInt(kLastStageKey, stageloaderIdx_); }, [this] { ReturnToShownStage(); });
}

void MapEditor::StepStage(int step) {
  // Adding kStageNumbers keeps the sum from going negative: step -1 from index 0 gives 9999, and
  // step 1 from 9999 gives 0.
  stageloaderIdx_ = (stageloaderIdx_ + step + kStageNumbers) % kStageNumbers;
  levelSelectField = std::to_string(stageloaderIdx_ + 1);
  OnStageNumberEntered();
}

std::filesystem::path MapEditor::ShownStageFile() const {
  return StageFile(StageFolder() / folderNames_[prevWorkingFolderIdx_], curStageIdx_);
}

std::filesystem::path MapEditor::SelectedStageFile() const { return StageFile(currWorkingFolder(), stageloaderIdx_); }

void MapEditor::FindWorkingFolders() {
  folderNames_ = SubFolderNames(StageFolder());
  for (const std::string& name : folderNames_) Log(name);
  if (!folderNames_.empty()) return;
  // currWorkingFolderName needs at least one entry, even if the folder cannot be created.
  folderNames_ = {kDefaultFolder};
  std::error_code reportedByTheFirstSave;
  std::filesystem::create_directories(StageFolder() / kDefaultFolder, reportedByTheFirstSave);
}

void MapEditor::UseFolder(int index) {
  workingFolderIdx_ = index;
  links_.stored.SetString(kWorkingFolderKey, currWorkingFolderName());
  Log("working foloder : " + currWorkingFolder().string());
}

void MapEditor::OpenLoadStage(Continuation onComplete, Continuation onCancel) {
  CheckSave([this, onComplete, onCancel] { (OpenSelectedStage() ? onComplete : onCancel)(); }, onCancel);
}

bool MapEditor::OpenSelectedStage() {
  std::error_code error;
  // If the check itself fails, Load is tried, so the stage is not taken for a missing one.
  if (std::filesystem::exists(SelectedStageFile(), error) || error) return Load(SelectedStageFile());
  // The old board stays beneath the dialog, but it is no longer anybody's work.
  board.ClearHistory();
  isMapSettingDirty_ = false;
  curStageIdx_ = stageloaderIdx_;
  // This dialog cannot be cancelled, and Save refuses while it is up, so the old board is not
  // written under the new number.
  OpenResetPopup(false);
  return true;
}

void MapEditor::ReturnToShownStage() {
  stageloaderIdx_ = curStageIdx_;
  levelSelectField = std::to_string(curStageIdx_ + 1);
}

}  // namespace wc
