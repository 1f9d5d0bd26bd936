#pragma once

#include <filesystem>

namespace wc {

// Mesa maps its shader cache into memory, and is killed by SIGBUS when the disk has no room for a page of it. This
// switches the cache off when the disk of `cacheFolder` is nearly full. Call it before the window is opened.
void AvoidShaderCacheOnFullDisk(const std::filesystem::path& cacheFolder);

}  // namespace wc
