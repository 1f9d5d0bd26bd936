#pragma once

#include <string_view>

namespace wc {

class Scenes;

// Gives every tutorial its address: the name by which stage files and the game data ask for it.
void RegisterTutorials(Scenes& scenes);
bool IsTutorial(std::string_view name);

}  // namespace wc
