#pragma once

#include <cstdint>

#include "platform/folders.h"

namespace wc {

class AudioOutput;
class Calendar;
class Notifications;
class Shell;
class Window;
struct OnlineServices;

// All that the application knows of the world outside. Whoever makes it keeps the parts alive for as long as it runs.
struct Platform {
  Window& window;
  AudioOutput& audio;
  Calendar& calendar;
  Shell& shell;
  Notifications& notifications;
  OnlineServices& online;
  Folders folders;
  std::uint64_t seed;
};

}  // namespace wc
