#pragma once

#include <filesystem>

#include "render/audio.h"

namespace wc {

// Writes 16-bit stereo PCM, making the folder if need be. Throws on failure.
void WriteWav(const std::filesystem::path& path, const Audio& audio);

}  // namespace wc
