#include "state/hub/game_context.h"

#include <stdexcept>

#include "engine/device.h"
#include "platform/files.h"

namespace wc {
namespace {

GameDataObject LoadGameData() {
  const std::filesystem::path file = Device::Get().folders.assets / "GameData.json";
  const std::optional<std::string> text = ReadFile(file);
  if (!text) throw std::runtime_error("cannot read " + file.string());
  return GameDataObject::Parse(*text);
}

}  // namespace

GameContext::GameContext(LaunchOptions options, std::string version)
    : options(options),
      version(std::move(version)),
      gameData(LoadGameData()),
      textAssets(TextAssetsIn(Device::Get().folders.assets)) {}

PlayerData& GameContext::profile() {
  Device& device = Device::Get();
  if (!profile_)
    profile_ = std::make_unique<PlayerData>(device.folders.data, device.settings, device.calendar, gameData);
  return *profile_;
}

DateTime Today() { return DateTime::Today(Device::Get().calendar); }

}  // namespace wc
