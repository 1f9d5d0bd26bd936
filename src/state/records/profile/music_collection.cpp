/*
 * Compares what the board is sounding with the pieces of the music collection and records those
 * collected. CollectionDataUpdate walks the piece tables of the game data, finds or adds the
 * status of the set and has the piece's key appended to its clearIndex. The queries work from
 * those keys, so a piece counts as collected when its key is in its set's list.
 */
#include <algorithm>

#include "base/log.h"
#include "state/records/profile/player_data.h"

namespace wc {
namespace {

// Each count is reduced to sounding or silent before the comparison: counts of 2, 0 and 1 become
// true, false and true. An extra sounding layer therefore fails the match just as a missing one
// does.
bool Matches(const MusicCollectionData& piece, const LayerCounts& panelCount) {
  return std::ranges::equal(piece.collectionData, panelCount, {}, {}, [](int count) { return count >= 1; });
}

// Serves const and non-const callers alike, as the pointer takes its constness from the list
// passed in.
template <class Statuses>
auto* FindStatus(Statuses& statuses, int set) {
  const auto found = std::ranges::find(statuses, set, &MusicCollectionDataStatus::set);
  return found != statuses.end() ? &*found : nullptr;
}

}  // namespace

bool MusicCollectionDataStatus::CheckClear(std::string_view key) const {
  return std::ranges::count(clearIndex, key) > 0;
}

void MusicCollectionDataStatus::SetClear(const std::string& key) {
  if (CheckClear(key)) return;
  clearIndex.push_back(key);
  Log("Clear!!!! " + key);
}

bool MusicCollectionDataStatus::CheckAllClear(const MusicCollectionDataSet& dataSet) const {
  // A set without pieces counts as all clear.
  return std::ranges::all_of(dataSet.missionData, [this](const auto& piece) { return CheckClear(piece.key); });
}

MusicCollectionDataStatus* PlayerData::GetCollectionStatus(int set) { return FindStatus(musicCollectionStatus, set); }

bool PlayerData::CheckCollectionStatus(int set, std::string_view key) const {
  const MusicCollectionDataStatus* status = FindStatus(musicCollectionStatus, set);
  return status && status->CheckClear(key);
}

int PlayerData::CheckCollectionStatusCount(const MusicCollectionDataSet& dataSet) const {
  // Counts pieces of the table, not keys in clearIndex, so a stored key that the table lacks adds
  // nothing.
  return std::ranges::count_if(dataSet.missionData,
                               [&](const auto& piece) { return CheckCollectionStatus(dataSet.set, piece.key); });
}

const MusicCollectionData* PlayerData::CollectionDataUpdate(int musicIdx, const LayerCounts& panelCount) {
  const MusicCollectionData* collected = nullptr;
  for (const MusicCollectionDataSet& dataSet : gameData_.musicCollectionDataSet) {
    for (const MusicCollectionData& piece : dataSet.missionData) {
      if (piece.musicIdx != musicIdx) continue;
      MusicCollectionDataStatus* status = GetCollectionStatus(dataSet.set);
      // The status is added before the pattern is checked, so a look without a match leaves an
      // empty one in memory, which is not saved here.
      if (!status) status = &musicCollectionStatus.emplace_back(MusicCollectionDataStatus{.set = dataSet.set});
      if (status->CheckClear(piece.key) || !Matches(piece, panelCount)) continue;

      // The key goes in first because both the all-clear check and the save have to see it.
      status->SetClear(piece.key);
      if (status->CheckAllClear(dataSet)) Log("Success!!!! " + std::to_string(dataSet.set));
      Save();
      collected = &piece;
    }
  }
  return collected;
}

}  // namespace wc
