#pragma once

#include <filesystem>
#include <optional>

#include "base/bitmap.h"

namespace wc::Ostrel {

// A banner's picture from its file, made no larger than the stage list can show it: a banner's frame is 548 by 130
// units, and the tallest usual window has two pixels to a unit. Nothing when the file cannot be read or is no
// picture. Slow for a large one: call it on a worker.
std::optional<Bitmap> ReadBannerPicture(const std::filesystem::path& file);

}  // namespace wc::Ostrel
