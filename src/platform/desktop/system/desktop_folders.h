#pragma once

#include "platform/folders.h"

namespace wc {

// The user's XDG folders, each with "wildchorus" in it (made at the first write), and the assets, which lie in
// ../share/wildchorus from the program's folder: in a build folder as under an installation's prefix.
// Throws std::runtime_error, with a line fit to show, when the assets are missing.
Folders FindDesktopFolders(const std::filesystem::path& program = "/proc/self/exe");
// The same `Folders::state` and `Folders::data`, which need no assets. Throw std::runtime_error when there is no home
// folder.
std::filesystem::path FindDesktopStateFolder();
std::filesystem::path FindDesktopDataFolder();

}  // namespace wc
