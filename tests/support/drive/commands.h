#pragma once

#include <string>

namespace wc {

class Player;

// Carries out one line of a script; blank lines and those that begin with # do nothing. Throws PlayerError.
void RunCommand(Player& player, const std::string& line);

// One line for each command.
std::string DescribeCommands();

}  // namespace wc
