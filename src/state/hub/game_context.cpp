/*
 * Builds the process-wide context from the asset folder when it is constructed, and the player's
 * profile only when it is first asked for.
 */
#include "state/hub/game_context.h"

#include <stdexcept>

#include "base/file_reading.h"
#include "engine/device.h"

namespace wc {
namespace {

GameDataObject LoadGameData() {
  const std::filesystem::path file = Device::Get().folders.assets / "GameData.json";
  const FileContents contents = ReadWholeFile(file);
  if (!contents.bytes) throw std::runtime_error(file.string() + ": " + contents.fault);
  return GameDataObject::Parse(*contents.bytes);
}

}  // namespace

GameContext::GameContext(LaunchOptions options, std::string version)
    : options(options),
      version(std::move(version)),
      gameData(LoadGameData()),
      textAssets(TextAssetsIn(Device::Get().folders.assets)) {}

PlayerData& GameContext::profile() {
  Device& device = Device::Get();
  // After DropProfile this builds a new PlayerData from the data folder, so a reference taken
  // earlier must not be used again.
  if (!profile_)
    profile_ = std::make_unique<PlayerData>(device.folders.data, device.settings, device.calendar, gameData);
  return *profile_;
}

DateTime Today() { return DateTime::Today(Device::Get().calendar); }

}  // namespace wc
