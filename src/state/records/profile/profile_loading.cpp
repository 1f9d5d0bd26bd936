/*
 * Builds the profile in memory, from its record file when that gives a record and from starting
 * values otherwise. The constructor first fills in what an older file lacks, then runs Repair, and
 * only then derives the last open level, which depends on the repaired stars. It writes the file
 * only when block counts were taken over from the settings; its other changes wait for a later
 * Save.
 */
#include <algorithm>

#include "platform/stored_settings.h"
#include "state/records/date_time.h"
#include "state/records/profile/player_data.h"
#include "state/records/profile/profile_fields.h"
#include "state/records/record_file.h"

namespace wc {
namespace {

constexpr int kStartingItemCount = 3;
constexpr int kMusicPiecesGiven = 20;

// Before the block statistics moved into the profile they were stored settings: by value slot, the value they name.
constexpr std::pair<int, int> kOldBlockCounts[] = {{0, 2},     {1, 4},     {2, 8},     {3, 16},    {4, 32},
                                                   {5, 64},    {6, 128},   {7, 256},   {8, 512},   {9, 1024},
                                                   {10, 2048}, {11, 4096}, {14, 8192}, {15, 16384}};

// The key carries the block value, not the slot: the count for slot 10 is under GetNum_Cell_2048.
std::string OldBlockCountKey(int value) { return "GetNum_Cell_" + std::to_string(value); }

// Asks the stored value, because zeros in the profile do not tell whether the field was there at
// all.
bool Lacks(const nrbf::Value& stored, std::string_view field) {
  return nrbf::StoredField<ProfileRecord>(stored, field).IsAbsent();
}

// The cloud form writes an empty slot as a snapshot without counts.
void EmptySlotsWithoutCounts(const nrbf::Value& stored, ProfileRecord& profile) {
  if (Lacks(stored, "slots")) return;
  const auto& storedSlots = nrbf::StoredField<ProfileRecord>(stored, "slots").As<nrbf::Values>();
  for (int slot = 0; slot < kSnapshotSlotCount; ++slot) {
    if (!profile.slots[slot]) continue;
    const nrbf::Value& counts = nrbf::StoredField<MyBGMSlotData>(storedSlots[slot], "bgmData");
    // Only a list that is present and empty clears the slot; a snapshot whose counts are absent is
    // left as it is.
    if (!counts.IsAbsent() && counts.As<nrbf::Values>().empty()) profile.slots[slot].reset();
  }
}

bool IsIndex(int index, int count) { return index >= 0 && index < count; }

}  // namespace

PlayerData::PlayerData(const std::filesystem::path& dataFolder, StoredSettings& settings, const Calendar& calendar,
                       const GameDataObject& gameData)
    : file_(FilePath(dataFolder)), calendar_(calendar), gameData_(gameData) {
  bool tookOldBlockCounts = false;
  if (const auto stored = ReadRecordFile(file_, ProfileType())) {
    static_cast<ProfileRecord&>(*this) = nrbf::FromValue<ProfileRecord>(*stored);
    if (Lacks(*stored, "numCell")) tookOldBlockCounts = TakeBlockCountsFrom(settings);
    if (Lacks(*stored, "itemCount")) GiveStartingItems();
    EmptySlotsWithoutCounts(*stored, *this);
  } else {
    StartNewProfile();
  }
  Repair();
  // Set on each load, over whatever the file held.
  for (const char* key : {"MUSIC_02_PIECE", "MUSIC_03_PIECE", "MUSIC_06_PIECE"}) SetExtraItem(key, kMusicPiecesGiven);
  if (lastCreateTime == 0) lastCreateTime = DateTime::UtcNow(calendar).ToBinary();
  UpdateLastOpenLevel();

  // The old settings are the only copy of the counts until the profile has been written.
  if (tookOldBlockCounts && Save()) {
    // Reached only after a successful write. After a failed one the keys stay, and a file that
    // still lacks numCell makes the next load take them again.
    for (const auto& [slot, value] : kOldBlockCounts) settings.DeleteKey(OldBlockCountKey(value));
  }
}

void PlayerData::StartNewProfile() {
  coin = gameData_.GetDictionary()["GOLD_START"];
  GiveStartingItems();
}

// Fills the first kItemTypeCount entries; the rest of the array keeps its values.
void PlayerData::GiveStartingItems() { std::fill_n(itemCount.begin(), kItemTypeCount, kStartingItemCount); }

bool PlayerData::TakeBlockCountsFrom(const StoredSettings& settings) {
  bool foundAny = false;
  for (const auto& [slot, value] : kOldBlockCounts) {
    // One key is enough to make the constructor save and then delete the old keys; with none it
    // does neither.
    foundAny |= settings.HasKey(OldBlockCountKey(value));
    numCell[slot] = settings.GetInt(OldBlockCountKey(value));
  }
  return foundAny;
}

void PlayerData::Repair() {
  if (!IsIndex(dailyRewardTime, kDailyRewardDays)) dailyRewardTime = 0;
  for (std::optional<MyBGMSlotData>& slot : slots) {
    if (slot && !IsIndex(slot->musicSet, kMusicSetCount)) slot.reset();
  }
  // Runs after the slots are repaired, since that can empty the selected one: if slot 1 is
  // selected and was just reset, the selection becomes -1. The range check comes first so that
  // slots is not indexed with -1.
  if (!IsIndex(selectedBgm, kSnapshotSlotCount) || !slots[selectedBgm]) selectedBgm = -1;
  for (auto* scores : {&scoreList, &hardscoreList, &theme3List}) {
    // A stored 5 becomes 3 and a -2 becomes 0, which UpdateLastOpenLevel takes as no star.
    for (ScoreData& score : *scores) score.star = std::clamp(score.star, 0, kMaxStageStars);
  }
}

}  // namespace wc
