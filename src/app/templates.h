#pragma once

namespace wc {

class Scenes;

// Registers every scene and template of the game under its address.
void RegisterTemplates(Scenes& scenes);

}  // namespace wc
