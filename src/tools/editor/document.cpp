#include <fmt/core.h>

#include "base/log.h"
#include "board/rules/stage/stage_json.h"
#include "board/rules/stage/stage_validation.h"
#include "platform/files.h"
#include "tools/editor/map_editor.h"
#include "tools/editor/stage_folder.h"

namespace wc {
namespace {

// Throws StageError. The file is one that the game loads, so nothing goes in that its reader would refuse.
void WriteStageFile(const StageData& stage, const std::filesystem::path& file) {
  ValidateStage(stage, file);
  if (!BackUpStageFile(file)) throw StageError(file, "", "its backup cannot be written");
  const std::string text = WriteStageIndented(stage);
  Log(text);
  if (!WriteFileSafely(file, text)) throw StageError(file, "", "cannot be written");
}

}  // namespace

void MapEditor::SetNewMap(MAPSIZE size) {
  curStageIdx_ = stageloaderIdx_;
  settings.Reset();
  board.OnNewMap(size);
  isMapSettingDirty_ = true;  // no file holds this board yet
  resetPopup.reset();
}

bool MapEditor::Save() {
  if (resetPopup && !resetPopup->canCancle) return false;  // the board is that of another stage
  try {
    WriteStageFile(ShownStage(), ShownStageFile());
  } catch (const std::exception& error) {
    message = std::string("The stage was not saved.\n") + error.what();
    return false;
  }
  board.SetSave();
  isMapSettingDirty_ = false;
  return true;
}

bool MapEditor::Load(const std::filesystem::path& path) {
  StageData stage;
  try {
    stage = ParseStageDraft(ReadStageText(path), path);
    ValidateTimeBombs(stage, path);
  } catch (const std::exception& error) {  // whatever it is, the board on screen stays
    message = std::string("The stage cannot be opened.\n") + error.what();
    return false;
  }
  curStageIdx_ = stageloaderIdx_;
  board.Load(stage);
  settings.Load(stage);
  resetPopup.reset();
  // The board shown is not the one in the file, which the game would refuse anyway.
  isMapSettingDirty_ = !stage.HasNamedSize();
  if (isMapSettingDirty_) {
    message = fmt::format(
        "The board size is unknown.\n{}: mapSize: {} is not one of 0 to 5. It is shown as {}x{}, "
        "and a save writes it so.",
        path.string(), static_cast<int>(stage.mapSize), board.side(), board.side());
  }
  return true;
}

StageData MapEditor::ShownStage() const {
  StageData stage{.mapName = std::to_string(curStageIdx_ + 1)};
  board.WriteTo(stage);
  settings.WriteTo(stage);
  return stage;
}

void MapEditor::OpenResetPopup(bool canCancle) {
  if (resetPopup && canCancle) return;
  resetPopup = {fmt::format("{}\nStage{}", currWorkingFolderName(), stageloaderIdx_ + 1), canCancle};
}

void MapEditor::NewMap() {
  CheckSave([this] { newMapPopup.emplace(); });
}

void MapEditor::ConfirmNewMap() {
  if (newMapPopup->mapName.empty()) return;
  SetNewMap(newMapPopup->mapSize);
  newMapPopup.reset();
}

void MapEditor::OpenLoad() {
  CheckSave([this] { loadPopup = LoadPopup{JsonFileNames(StageFolder())}; });
}

void MapEditor::LoadListed(const std::string& name) {
  // The stage's own file holds something else until the next save.
  if (Load(StageFolder() / name)) isMapSettingDirty_ = true;
  loadPopup.reset();
}

}  // namespace wc
