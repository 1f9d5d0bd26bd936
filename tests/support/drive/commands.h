#pragma once

#include <optional>
#include <string>

#include "support/player/player.h"

namespace wc {

// The game under a script, and how it was started: a command may have to start it again.
struct DrivenGame {
  PlayerOptions options;
  std::optional<Player> player{std::in_place, options};
};

// Carries out one line of a script; blank lines and those that begin with # do nothing. Throws PlayerError.
void RunCommand(DrivenGame& game, const std::string& line);

// After `close`, unless the game asked first.
bool HasEnded(DrivenGame& game);

// One line for each command.
std::string DescribeCommands();

}  // namespace wc
