/*
 * Gives each profile test its own folder, settings, stopped calendar and game data, and loads a
 * PlayerData from them as a new run would. State carries over between loads only through the
 * folder and these shared members.
 */
#pragma once

#include "platform/stored_settings.h"
#include "state/records/profile/player_data.h"
#include "state/records/records_fixture.h"
#include "state/records/saved_data_report.h"

namespace wc {

class Profile : public testing::Test {
 protected:
  // Reaches a profile through the GOLD_START entry below, so this amount marks one that started
  // afresh.
  static constexpr int kStartGold = 77;

  // The report outlives a single test, so notices left by an earlier one must go.
  Profile() { ResetSavedDataReport(); }

  PlayerData Load() { return {folder.path(), settings, calendar, gameData}; }

  PlayerData LoadSample(const std::string& name) {
    WriteFileSafely(file, Sample(name));
    return Load();
  }

  PlayerData LoadJson(std::string_view json) {
    EXPECT_TRUE(PlayerData::SaveFromJson(folder.path(), json));
    return Load();
  }

  // A folder under the temporary name fails every write, whatever rights the test runs with.
  void BreakWrites() { std::filesystem::create_directory(folder / ".gb.bin.tmp"); }

  // Must stay declared before file and settings, whose initializers use it.
  TempFolder folder;
  const std::filesystem::path file = folder / "gb.bin";
  StoredSettings settings{folder / "settings.json"};
  StoppedCalendar calendar;
  GameDataObject gameData{.gameSettingKey = {"GOLD_START"}, .gameSettingValue = {kStartGold}};
};

}  // namespace wc
