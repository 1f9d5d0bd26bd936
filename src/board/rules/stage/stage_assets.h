#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "board/rules/stage/spawn_tables.h"
#include "board/rules/stage/stage_data.h"
#include "board/rules/stage/stage_error.h"

namespace wc {

// The text of an asset by its key. Throws StageError, which names the file and why it cannot be read.
using TextAssets = std::function<std::string(const std::string& key)>;

// Assets that are the files below a folder.
TextAssets TextAssetsIn(std::filesystem::path folder);

inline constexpr char kSpawnTablesKey[] = "StageData/CreationLevelTable.json";

// `stageNum` counts from 0. Theme 1 is Hard, 2 is Jungle and any other Normal.
std::string StageKey(int theme, int stageNum);

// All of these throw StageError.
StageData LoadStage(const TextAssets& assets, const std::string& key);
StageData LoadStageFile(const std::filesystem::path& file);
std::string ReadStageText(const std::filesystem::path& file);
std::shared_ptr<const CreationLevelTable> LoadSpawnTables(const TextAssets& assets);

}  // namespace wc
