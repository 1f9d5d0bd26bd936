#include "engine/device.h"

#include "engine/audio/mixer.h"

namespace wc {

Device::Device(const Platform& platform)
    : Platform(platform),
      settings(folders.config / "stored_settings.json"),
      random(seed),
      sparkle(~seed),
      mixer_(std::make_unique<Mixer>(audio)) {}

Device::~Device() = default;

}  // namespace wc
