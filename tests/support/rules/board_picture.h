#pragma once

#include <string>
#include <string_view>

#include "board/rules/simulator.h"

// Boards drawn as text, for tables of cases.
//
// Rows run from the top down, parted by "/"; the last is y = 0, and the rest of the board is empty. A cell is "." or a
// value, S (stone), W (wood) or B1 to B4 (bush), followed by any of: f fruit, b bomb, r reverse, tN time bomb, v vine,
// lN leaves, k key, ^N flag, _N floor, and | or = for a wall on its right or below it. Dying blocks show as "*".

namespace wc {

// A stage that spawns nothing, allows 20 moves and, as a Score mission, is never cleared.
StageData DrawStage(std::string_view picture, MapMissionType mission = MapMissionType::Score, int side = 4);

// Groups 1 to 3 spawn only 2s, 4s and 8s.
std::shared_ptr<const CreationLevelTable> PlainSpawnTables();

// These also turn the log off, and the live one empties the queues.
Simulator TesterModel(const StageData& stage, std::uint64_t seed = 0);
Simulator LiveModel(const StageData& stage, std::uint64_t seed = 0);

// Without walls, empty rows at the top, or empty cells at the end of a row.
std::string PictureOf(const BoardState& board);

// Drains a queue into text such as "SCORE(4)@0,1 CLEAR_FLAG(0,8)@2,0": kind, numbers and cell.
std::string DirectRecords();
std::string DeferredRecords();

}  // namespace wc
