/*
 * Finds stage files on the disk and loads one with what is needed to play it. Folders are searched
 * to their full depth and sorted, while files named outright are taken as they come.
 */
#include "stagetool/stage_files.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <tuple>

#include "board/rules/stage/stage_assets.h"
#include "board/rules/stage/stage_validation.h"

namespace wc {
namespace {

namespace fs = std::filesystem;

// The spawn tables are kept out by file name alone, in whichever folder they lie.
bool IsStageFile(const fs::path& file) {
  return file.extension() == ".json" && !file.filename().string().starts_with("backup_") &&
         file.filename() != fs::path(kSpawnTablesKey).filename();
}

Paths StagesBelow(const fs::path& folder) {
  Paths files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_directory() && IsStageFile(entry.path())) files.push_back(entry.path());
  }
  if (files.empty()) throw StageError(folder.string(), "", "holds no stage");
  // The directory iterator promises no order. By number, 2 comes before 10; names that are not
  // numbers come first in their folder, as an empty optional sorts below a full one, and the path
  // settles ties.
  std::ranges::sort(files, {},
                    [](const fs::path& file) { return std::tuple(file.parent_path(), StageNumber(file), file); });
  return files;
}

}  // namespace

Paths ListStageFiles(const Paths& filesOrFolders) {
  Paths files;
  std::set<fs::path> listed;
  for (const fs::path& path : filesOrFolders) {
    for (const fs::path& file : fs::is_directory(path) ? StagesBelow(path) : Paths{path}) {
      // Compared in normal form but returned as given; a file reached twice keeps its first place.
      if (listed.insert(fs::absolute(file).lexically_normal()).second) files.push_back(file);
    }
  }
  return files;
}

std::optional<int> StageNumber(const fs::path& file) {
  const std::string name = file.stem().string();
  int number = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
  // "12b" reads as 12 but stops short of the end, so it has no number.
  if (error != std::errc() || end != name.data() + name.size()) return std::nullopt;
  return number;
}

PlayableStage LoadPlayableStage(const fs::path& file, const SpawnTables& tables) {
  PlayableStage stage{LoadStageFile(file), tables};
  ValidateSpawnGroups(stage.data, *tables, file.string());
  // Only the folder right above the file counts. Made absolute, so that a bare "12.json" has a
  // folder too.
  stage.superBlocks = fs::absolute(file).lexically_normal().parent_path().filename() == "Hard";
  return stage;
}

}  // namespace wc
