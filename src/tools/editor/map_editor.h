#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tools/board/board_editor.h"
#include "tools/editor/stage_settings.h"
#include "tools/tester/ai_manager.h"

namespace wc {

class Shell;
class StoredSettings;

// A stage to be played in the game.
struct PlayRequest {
  int stageNum = 0;  // from 0
  std::string workingFolder;
  std::filesystem::path stageFilename;
};

// What the editor needs of the application.
struct EditorLinks {
  std::filesystem::path assets;
  std::filesystem::path profileFile;
  StoredSettings& stored;
  Shell& shell;
  std::function<void(const PlayRequest&)> play;
  std::uint64_t seed = 0;
  std::function<void()> forgetProfile;  // the one in memory, which would otherwise be saved again
};

enum class SaveAnswer { kSave, kIgnore, kCancel };

// The dialogs' contents. Each is shown while the editor holds one.
struct MapEditor_Reset {
  std::string mapName;  // the title
  bool canCancle = true;
  MAPSIZE mapSize = MAPSIZE::MAP_3x3;
};
struct MapEditor_NewMap {
  std::string mapName;
  MAPSIZE mapSize = MAPSIZE::MAP_3x3;
};
struct LoadPopup {
  std::vector<std::string> files;  // directly in the stage folder
};

// The level editor without its screen: which stage is shown, and all that can be done with it.
class MapEditor {
 public:
  using Continuation = std::function<void()>;

  // Opens the stage and the working folder of the last visit.
  explicit MapEditor(EditorLinks links);
  MapEditor(const MapEditor&) = delete;

  // Unsaved changes.
  bool isDirty() const { return isMapSettingDirty_ || board.IsChanged(); }
  void SetMapSettingDirty(bool dirty) { isMapSettingDirty_ = dirty; }
  // Goes on at once when there are none, and otherwise asks. A save that fails counts as cancelling.
  void CheckSave(Continuation onComplete, Continuation onCancle = {});
  bool IsAskingToSave() const { return saveCallback_ != nullptr; }
  void AnswerSavePrompt(SaveAnswer answer);
  // The window is to close: true when nothing would be lost. Otherwise it asks, and closes after Save or Discard.
  bool MayClose(Continuation close);

  // Choosing a stage (navigation.cpp). Cancelling, or a file that is no stage, leads back to the one shown.
  void OnWorkingFolderChanged(int index);
  void OnStageNumberChanged();
  void OnStageNumberEntered();
  void StepStage(int step);
  const std::vector<std::string>& folderNames() const { return folderNames_; }
  const std::string& currWorkingFolderName() const { return folderNames_[workingFolderIdx_]; }
  std::filesystem::path currWorkingFolder() const { return StageFolder() / currWorkingFolderName(); }
  int stageloaderIdx() const { return stageloaderIdx_; }  // the stage selected, from 0
  int curStageIdx() const { return curStageIdx_; }        // the stage on the board
  std::filesystem::path ShownStageFile() const;

  // The stage and its file (document.cpp). A failure gives a `message` and changes nothing.
  void SetNewMap(MAPSIZE size);
  bool Save();
  bool Load(const std::filesystem::path& path);
  StageData ShownStage() const;
  void ResetMap() { OpenResetPopup(true); }
  void ConfirmReset() { SetNewMap(resetPopup->mapSize); }
  void NewMap();
  void ConfirmNewMap();
  void OpenLoad();
  void LoadListed(const std::string& name);

  // Trying the stage out, and the rest.
  void Play();
  void TestCurrent();
  void TestDefault() { TestRange(&AIManager::TestDefaultStage); }
  void TestGenerate() { TestRange(&AIManager::TestGenerateStage); }
  void OpenFolder() { ShowExplorer(currWorkingFolder()); }
  void ShowExplorer(const std::filesystem::path& itemPath);
  void RemovePlayerData();

  BoardEditor board;
  StageSettings settings;
  AIManager tester;
  std::string levelSelectField;
  std::string testStartStage, testEndStage, testRepeatCount = "10";

  std::optional<MapEditor_Reset> resetPopup;  // while it is up, nothing can be reset, saved or played
  std::optional<MapEditor_NewMap> newMapPopup;
  std::optional<LoadPopup> loadPopup;
  std::string message;  // what went wrong; shown until the designer has read it

 private:
  std::filesystem::path StageFolder() const { return links_.assets / "StageData/stage"; }
  std::filesystem::path SelectedStageFile() const;
  void FindWorkingFolders();
  void UseFolder(int index);
  void OpenLoadStage(Continuation onComplete, Continuation onCancel);
  bool OpenSelectedStage();
  void ReturnToShownStage();
  void OpenResetPopup(bool canCancle);
  void TestRange(void (AIManager::*test)(const std::string&, int, int, int));

  EditorLinks links_;
  std::vector<std::string> folderNames_;
  int workingFolderIdx_ = 0;
  int prevWorkingFolderIdx_ = 0;  // the folder of the stage on the board
  int stageloaderIdx_ = 0;
  int curStageIdx_ = 0;
  bool isMapSettingDirty_ = false;
  std::function<void(SaveAnswer)> saveCallback_;
};

}  // namespace wc
