/*
 * Reads and writes the classic game as one record in the data folder, through field lists that
 * bind its structs to the stored form. Reading goes from the file to a generic value and on to the
 * struct. Gaps are filled before the checks run, because the checks dereference the optional
 * lists. Writing makes no such checks.
 */
#include "state/records/saved_game_file.h"

#include <algorithm>
#include <bitset>
#include <cmath>
#include <numeric>

#include "base/log.h"
#include "board/rules/block_value.h"
#include "state/nrbf/binding.h"
#include "state/records/record_file.h"

namespace wc {
namespace nrbf {

WC_STORED_ENUM(MAPSIZE);
WC_STORED_ENUM(BlockType);
WC_STORED_ENUM(CellType1);
WC_STORED_ENUM(CellType2);
WC_STORED_ENUM(CellType3);

WC_STORED_RECORD(PANEL_DATA, "PANEL_DATA", WC_FIELD(m_BlockNum), WC_FIELD(m_PosX), WC_FIELD(m_PosY),
                 WC_FIELD(blockType), WC_FIELD(attrType1), WC_FIELD(attrType2), WC_FIELD(attrType3),
                 WC_FIELD(m_TransformPosX), WC_FIELD(m_TransformPosY), WC_FIELD(m_TransformPosZ),
                 WC_FIELD(m_TransformScaleX), WC_FIELD(m_TransformScaleY), WC_FIELD(m_TransformScaleZ),
                 WC_FIELD(attrValue1), WC_FIELD(goldBoxKey));

WC_STORED_RECORD(GAMESCENE_DATA, "GAMESCENE_DATA", WC_FIELD(m_Score), WC_FIELD(m_Time), WC_FIELD(m_HighestCellNum),
                 WC_FIELD(m_GetCoin), WC_FIELD(m_ExistHighNum256), WC_FIELD(m_ExistHighNum1024),
                 WC_FIELD(m_ContinueCount), WC_FIELD(m_ContinueGoldCount), WC_FIELD(m_ContinueAdCount),
                 WC_FIELD(m_TempAddScore), WC_FIELD(isResultOn), WC_FIELD(m_StageScore), WC_FIELD(m_StageStar),
                 WC_FIELD(m_PanelList), WC_FIELD(m_DragCount), WC_FIELD(mapSize),
                 WC_FIELD_STORED_AS(itemUseCount, std::array<int, kItemTypeCount>));

}  // namespace nrbf
namespace {

// Beyond any real game, with room left to play on without overflowing.
constexpr int kMaxCount = 1'000'000'000;
constexpr int kMaxTimeBomb = 1'000'000;  // as in a stage

// Takes 64 bits so that a sum of score and bonuses can be tested before anything narrows it.
bool IsCount(int64_t count) { return count >= 0 && count <= kMaxCount; }

// Accepts the numbers from 0 to `last`, so `last` must be the highest kind. A kind added behind it
// is refused until the calls in IsPossible name the new one.
template <class Enum>
bool IsKnown(Enum kind, Enum last) {
  return kind >= Enum{} && kind <= last;
}

bool IsPossible(const PANEL_DATA& panel, int side) {
  if (panel.attrValue1 < -kMaxTimeBomb || panel.attrValue1 > kMaxTimeBomb || panel.m_BlockNum > kMaxBlockValue)
    return false;
  // A normal block must hold a true block value; the other kinds may hold any number from 0 up to
  // the limits.
  return panel.m_PosX >= 0 && panel.m_PosX < side && panel.m_PosY >= 0 && panel.m_PosY < side &&
         IsKnown(panel.blockType, BlockType::Bush4) && IsKnown(panel.attrType1, CellType1::TimeBomb) &&
         IsKnown(panel.attrType2, CellType2::Vine) && IsKnown(panel.attrType3, CellType3::Leave4) &&
         (panel.blockType == BlockType::Normal ? IsBlockValue(panel.m_BlockNum) : IsCount(panel.m_BlockNum));
}

bool HasPossibleBoard(const GAMESCENE_DATA& game) {
  // Comes first because the side, and with it each bit index below, is derived from the size.
  if (!IsKnown(game.mapSize, MAPSIZE::MAP_8x8)) return false;
  const int side = SideOf(game.mapSize);
  std::bitset<kMaxBoardCells> taken;
  for (const PANEL_DATA& panel : game.m_PanelList) {
    // IsPossible has to run before the lookup: it confines the position to the board, which keeps
    // the index below side * side. With a side of 4, x 3 and y 2 give bit 3 + 2 * 4 = 11.
    if (!IsPossible(panel, side) || taken[panel.m_PosX + panel.m_PosY * side]) return false;
    taken.set(panel.m_PosX + panel.m_PosY * side);
  }
  // A board without a single panel is refused.
  return taken.any();
}

bool HasPossibleCounts(const GAMESCENE_DATA& game) {
  const std::vector<int>& bonuses = *game.m_TempAddScore;
  const int counts[] = {game.m_Score,         game.m_HighestCellNum,    game.m_GetCoin,
                        game.m_ContinueCount, game.m_ContinueGoldCount, game.m_ContinueAdCount};
  // Bonuses can pass one by one and still fail together: a score of 999,999,990 with bonuses of 8
  // and 8 makes 1,000,000,006. The 64-bit start value keeps this sum from overflowing.
  // LoadGameData later adds the same numbers as int and relies on this limit. The time must be
  // tested for being finite, as infinity would pass the comparison with 0.
  return std::ranges::all_of(counts, IsCount) && std::ranges::all_of(bonuses, IsCount) &&
         std::ranges::all_of(*game.itemUseCount, IsCount) &&
         IsCount(std::accumulate(bonuses.begin(), bonuses.end(), int64_t{game.m_Score})) &&
         std::isfinite(game.m_Time) && game.m_Time >= 0;
}

void FillGaps(GAMESCENE_DATA& game) {
  if (!game.m_TempAddScore) game.m_TempAddScore.emplace();
  if (!game.itemUseCount) game.itemUseCount.emplace();
  // Missing entries become 0 and surplus ones are dropped. LoadGameData copies the whole list into
  // `m_itemUseCount`, so its length has to be settled here.
  game.itemUseCount->resize(kItemTypeCount);
  // Only occupied cells are stored, so one without a kind is an animal.
  for (PANEL_DATA& panel : game.m_PanelList) {
    if (panel.blockType == BlockType::None) panel.blockType = BlockType::Normal;
  }
}

}  // namespace

const nrbf::Type& SavedGameType() { return nrbf::TypeOf<GAMESCENE_DATA>(); }

std::filesystem::path SavedGamePath(const std::filesystem::path& dataFolder) {
  return dataFolder / "GameSceneData.bin";
}

std::optional<GAMESCENE_DATA> ReadSavedGame(const std::filesystem::path& dataFolder) {
  const auto stored = ReadRecordFile(SavedGamePath(dataFolder), SavedGameType());
  if (!stored) return {};
  auto game = nrbf::FromValue<GAMESCENE_DATA>(*stored);
  FillGaps(game);
  if (HasPossibleBoard(game) && HasPossibleCounts(game)) return game;
  // Reached only by a file that could be read but failed a check.
  Log(SavedGamePath(dataFolder).string() + ": not a possible game");
  return {};
}

bool WriteSavedGame(const std::filesystem::path& dataFolder, const GAMESCENE_DATA& game, Durability durability) {
  return WriteRecordFile(SavedGamePath(dataFolder), SavedGameType(), nrbf::ToValue(game), durability);
}

}  // namespace wc
