#pragma once

#include <gmock/gmock.h>

#include "platform/shell.h"
#include "platform/stored_settings.h"
#include "support/common/temp_folder.h"
#include "tools/editor/map_editor.h"

namespace wc {

// The palette's tool with this English meaning.
const ToolItem& Tool(std::string_view meaning);

// A small stage that the tester wins, whose memo tells it from others.
StageData MemoStage(std::string memo);

// An editor on private folders. Normal holds the stages 1 and 2, Hard the stage 1; a stage's memo is its path.
class EditorDesk : public testing::Test, private Shell {
 protected:
  EditorDesk();

  MapEditor& Open();  // afresh, as at each visit
  void Paint(std::string_view meaning, int x, int y);

  std::filesystem::path File(const std::string& name) const { return folder / "StageData/stage" / name; }
  void Put(const std::string& name, const StageData& stage) const;
  StageData Get(const std::string& name) const;

  TempFolder folder;
  StoredSettings stored{folder / "settings.json"};
  std::vector<PlayRequest> played;
  std::vector<std::filesystem::path> openedFolders;
  std::optional<MapEditor> editor;

 private:
  bool Share(const ShareMessage&) override { return false; }
  bool OpenAddress(std::string_view) override { return false; }
  bool OpenFolder(const std::filesystem::path& path) override;
  std::string Language() const override { return "en"; }
};

}  // namespace wc
