#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "board/rules/stage/spawn_tables.h"
#include "board/rules/stage/stage_data.h"

namespace wc {

using Paths = std::vector<std::filesystem::path>;
using SpawnTables = std::shared_ptr<const CreationLevelTable>;

// The files named, and the stages below the folders named in the order of their numbers, each once. The editor's
// backups are passed over. Throws StageError for a folder without stages.
Paths ListStageFiles(const Paths& filesOrFolders);

// 12 for "Normal/12.json".
std::optional<int> StageNumber(const std::filesystem::path& file);

// A stage with all that is needed to play it.
struct PlayableStage {
  StageData data;
  SpawnTables tables;
  bool superBlocks = false;  // as in the Hard theme, which doubles the end bonus
};

// Blocks are super when the file lies in a folder named Hard. Throws StageError.
PlayableStage LoadPlayableStage(const std::filesystem::path& file, const SpawnTables& tables);

}  // namespace wc
