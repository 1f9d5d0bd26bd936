/*
 * Builds the device from a copy of the platform, with two random streams drawn from one seed.
 */
#include "engine/device.h"

#include "engine/audio/mixer.h"

namespace wc {

Device::Device(const Platform& platform)
    : Platform(platform),
      settings(StoredSettingsFile(folders)),
      random(seed),
      sparkle(~seed),
      mixer_(std::make_unique<Mixer>(audio)) {}

// Defined here because destroying mixer_ needs the complete Mixer type.
Device::~Device() = default;

std::filesystem::path StoredSettingsFile(const Folders& folders) { return folders.config / "stored_settings.json"; }

}  // namespace wc
