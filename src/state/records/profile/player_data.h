#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/files.h"
#include "state/records/profile/profile_record.h"

namespace wc {

class Calendar;
class StoredSettings;

// The player's profile. Everyone changes it in memory; it reaches the file with the next Save. Of the operations here
// only SetCoin and CollectionDataUpdate save by themselves.
class PlayerData : public ProfileRecord {
 public:
  // Loads the profile of the data folder, upgrades an older one and repairs what would index outside a table. Without
  // a readable file it is a new profile, not yet written; the bytes of an unreadable file are kept beside it first. The
  // calendar and the game data must outlive the profile.
  PlayerData(const std::filesystem::path& dataFolder, StoredSettings& settings, const Calendar& calendar,
             const GameDataObject& gameData);
  PlayerData(const PlayerData&) = delete;
  PlayerData& operator=(const PlayerData&) = delete;

  // A failure is reported on stderr and leaves the old file intact.
  bool Save(Durability durability = Durability::kFlushed);

  static std::filesystem::path FilePath(const std::filesystem::path& dataFolder);
  static bool isExistData(const std::filesystem::path& dataFolder);

  // The cloud form.
  std::string ToJson() const;
  // Whether `SaveFromJson` would take the text.
  static bool IsProfileJson(std::string_view json);
  // Replaces the file, and no profile in memory, with the one in the text; false when the write fails. Throws
  // std::runtime_error, and writes nothing, when the text is no profile.
  [[nodiscard]] static bool SaveFromJson(const std::filesystem::path& dataFolder, std::string_view json);

  // Since the profile was created.
  std::chrono::seconds TotalPlayTime() const;

  int Coin() const { return coin; }
  void SetCoin(int value);

  // Themes: 0 normal, 1 hard, 2 jungle.
  int currentTheme() const;
  void SetCurrentTheme(int theme);
  bool isHardModeOpened() const;
  void SetHardModeOpened(bool opened);
  bool isTheme3ModeOpened() const;
  void SetTheme3ModeOpened(bool opened);
  bool canHardMode() const;

  // The results of a stage of the current theme; a record of zeros is added when there is none.
  ScoreData& GetScore(int id);
  // Stores and returns the current theme's highest stage id with a star, or -1.
  int UpdateLastOpenLevel();

  int GetExtraItem(std::string_view key) const;  // -1 when missing
  void SetExtraItem(std::string_view key, int value);
  ExtraItem& FindExtraItem(std::string_view key);  // added with 0 when missing; good for as long as the profile

  int GetItemCount(ItemType type) const;
  void UseItem(ItemType type);             // stops at 0
  void AddItem(ItemType type, int count);  // ignores a count below 1

  void AddMusicItem(std::string_view id);
  bool CheckMusicItem(std::string_view id) const;

  MusicCollectionDataStatus* GetCollectionStatus(int set);  // null until a piece of the set has been looked for
  bool CheckCollectionStatus(int set, std::string_view key) const;
  int CheckCollectionStatusCount(const MusicCollectionDataSet& dataSet) const;
  // Collects every piece of that music set (counted from 1) whose pattern is exactly the sounding layers, and returns
  // the last of them, or null.
  const MusicCollectionData* CollectionDataUpdate(int musicIdx, const LayerCounts& panelCount);

 private:
  void StartNewProfile();
  void GiveStartingItems();
  bool TakeBlockCountsFrom(const StoredSettings& settings);
  void Repair();

  std::filesystem::path file_;
  const Calendar& calendar_;
  const GameDataObject& gameData_;
};

}  // namespace wc
