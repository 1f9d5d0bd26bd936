#pragma once

#include <string>
#include <vector>

namespace wc {

// Starts a program from PATH with exactly these words, through no shell, and does not wait for it. It inherits none
// of the game's files and may outlive the game. False, and a line on stderr, when it cannot be started.
bool Launch(std::vector<std::string> command);

}  // namespace wc
