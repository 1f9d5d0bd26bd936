/*
 * Finds stages and spawn tables by key or path and hands their text to the parsers. Reads from
 * disk go through ReadStageText, where a failed read becomes a StageError, while the loaders that
 * work by key take any TextAssets function and so need no folder.
 */
#include "board/rules/stage/stage_assets.h"

#include <fmt/core.h>

#include "base/file_reading.h"
#include "board/rules/stage/stage_json.h"

namespace wc {
TextAssets TextAssetsIn(std::filesystem::path folder) {
  return [folder = std::move(folder)](const std::string& key) { return ReadStageText(folder / key); };
}

std::string StageKey(int theme, int stageNum) {
  // File numbers start at 1: theme 1 with stageNum 0 gives "StageData/stage/Hard/1.json".
  return fmt::format("StageData/stage/{}/{}.json",
                     theme == 1   ? "Hard"
                     : theme == 2 ? "Jungle"
                                  : "Normal",
                     stageNum + 1);
}

StageData LoadStage(const TextAssets& assets, const std::string& key) { return ParseStage(assets(key), key); }

StageData LoadStageFile(const std::filesystem::path& file) { return ParseStage(ReadStageText(file), file.string()); }

std::string ReadStageText(const std::filesystem::path& file) {
  FileContents contents = ReadWholeFile(file);
  if (!contents.bytes) throw StageError(file.string(), "", contents.fault);
  return std::move(*contents.bytes);
}

std::shared_ptr<const CreationLevelTable> LoadSpawnTables(const TextAssets& assets) {
  return std::make_shared<const CreationLevelTable>(ParseSpawnTables(assets(kSpawnTablesKey), kSpawnTablesKey));
}

}  // namespace wc
