#pragma once

#include <memory>

#include "base/current.h"
#include "base/random.h"
#include "platform/platform.h"
#include "platform/stored_settings.h"

namespace wc {

class Mixer;

// The platform as the game sees it.
class Device : public Platform, public Current<Device> {
 public:
  explicit Device(const Platform& platform);
  ~Device();

  Mixer& mixer() { return *mixer_; }

  StoredSettings settings;
  Random random;   // for whatever changes the course of the game
  Random sparkle;  // for what is only seen, so that a new effect leaves a seeded game as it was

 private:
  std::unique_ptr<Mixer> mixer_;
};

inline StoredSettings& Settings() { return Device::Get().settings; }

// The file of the stored settings, for what reads them with no device running.
std::filesystem::path StoredSettingsFile(const Folders& folders);

}  // namespace wc
