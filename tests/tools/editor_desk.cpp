/*
 * Sets up a working editor for the tests on files in a temporary folder, and gives them short ways
 * to paint, write and read stages. The constructor lays out the files first and opens the editor
 * last.
 */
#include "tools/editor_desk.h"

#include "base/log.h"
#include "board/rules/stage/stage_json.h"
#include "platform/files.h"
#include "support/common/project_paths.h"

namespace wc {

// Throws on a misspelt name instead of returning nothing. Paint keeps the address of the result,
// so the groups must outlive the editor.
const ToolItem& Tool(std::string_view meaning) {
  for (const ToolGroup& group : ToolGroups()) {
    for (const ToolItem& item : group.items) {
      if (item.meaning == meaning) return item;
    }
  }
  throw std::invalid_argument("no such tool: " + std::string(meaning));
}

// The tester's tests count on the limit of 60 moves and the score of 40.
StageData MemoStage(std::string memo) {
  return {.stages = {{.x = 0, .uid = 2, .blockType = BlockType::Normal},
                     {.x = 2, .uid = 2, .blockType = BlockType::Normal}},
          .mapType = MapMissionType::Score,
          .moveLimitArray = {60, 70, 80},
          .creationLimit = 1,
          .creationLimitTable = {1, 2, 3},
          .clearScore = 40,
          .memo = std::move(memo),
          .mapSize = MAPSIZE::MAP_4x4};
}

EditorDesk::EditorDesk() {
  SetLogEnabled(false);
  for (const char* name : {"Normal/1.json", "Normal/2.json", "Hard/1.json"}) Put(name, MemoStage(name));
  std::filesystem::copy_file(SourcePath("assets") / kSpawnTablesKey, folder / kSpawnTablesKey);
  Open();
}

MapEditor& EditorDesk::Open() {
  const auto play = [this](const PlayRequest& request) { played.push_back(request); };
  // Destroys the editor before, so references into it end here. Stored settings and recorded calls
  // live on.
  return editor.emplace(EditorLinks{folder.path(), folder / "gb.bin", stored, *this, play});
}

void EditorDesk::Paint(std::string_view meaning, int x, int y) {
  editor->board.lastToolItem = &Tool(meaning);
  editor->board.Paint(x, y);
}

void EditorDesk::Put(const std::string& name, const StageData& stage) const {
  // A failure here leaves only Put, not the test that called it.
  ASSERT_TRUE(WriteFileSafely(File(name), WriteStageIndented(stage), Durability::kCached));
}

// Reads the disk, whatever the editor shows.
StageData EditorDesk::Get(const std::string& name) const { return LoadStageFile(File(name)); }

bool EditorDesk::OpenFolder(const std::filesystem::path& path) {
  openedFolders.push_back(path);
  return true;
}

}  // namespace wc
