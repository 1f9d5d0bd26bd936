#include "board/rules/stage/stage_assets.h"

#include <fmt/core.h>

#include <fstream>

#include "board/rules/stage/stage_json.h"

namespace wc {
namespace {

std::optional<std::string> FileText(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  std::string text;
  char chunk[4096];
  while (stream.read(chunk, sizeof chunk) || stream.gcount() > 0) text.append(chunk, stream.gcount());
  if (!stream.eof() || stream.bad()) return std::nullopt;
  return text;
}

std::string Required(std::optional<std::string> text, const std::string& file) {
  if (!text) throw StageError(file, "", "cannot be read");
  return std::move(*text);
}

}  // namespace

TextAssets TextAssetsIn(std::filesystem::path folder) {
  return [folder = std::move(folder)](const std::string& key) { return FileText(folder / key); };
}

std::string StageKey(int theme, int stageNum) {
  return fmt::format("StageData/stage/{}/{}.json",
                     theme == 1   ? "Hard"
                     : theme == 2 ? "Jungle"
                                  : "Normal",
                     stageNum + 1);
}

StageData LoadStage(const TextAssets& assets, const std::string& key) {
  return ParseStage(Required(assets(key), key), key);
}

StageData LoadStageFile(const std::filesystem::path& file) { return ParseStage(ReadStageText(file), file.string()); }

std::string ReadStageText(const std::filesystem::path& file) { return Required(FileText(file), file.string()); }

std::shared_ptr<const CreationLevelTable> LoadSpawnTables(const TextAssets& assets) {
  const std::string text = Required(assets(kSpawnTablesKey), kSpawnTablesKey);
  return std::make_shared<const CreationLevelTable>(ParseSpawnTables(text, kSpawnTablesKey));
}

}  // namespace wc
