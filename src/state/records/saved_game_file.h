#pragma once

#include <filesystem>
#include <optional>

#include "board/rules/saved_game.h"
#include "platform/files.h"

// The unfinished classic game in the data folder.
namespace wc {

std::filesystem::path SavedGamePath(const std::filesystem::path& dataFolder);

// Nothing when the file is missing or unreadable, or holds a game that cannot be: an unknown size or kind, a cell off
// the board or taken twice, an impossible value or count. In the result `m_TempAddScore` is present and
// `itemUseCount` has an entry for each item; `mapSize` is as stored.
std::optional<GAMESCENE_DATA> ReadSavedGame(const std::filesystem::path& dataFolder);

// A failure is reported on stderr and leaves the old file intact.
bool WriteSavedGame(const std::filesystem::path& dataFolder, const GAMESCENE_DATA& game,
                    Durability durability = Durability::kFlushed);

}  // namespace wc
