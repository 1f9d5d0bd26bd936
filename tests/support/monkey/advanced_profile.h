#pragma once

#include <cstdint>

namespace wc {

// For `PlayerOptions::prepare`: a player of some weeks, with stars to spend, items, gold, a theme about to open and a
// classic game that is far along. The seed picks the details.
void AdvanceProfile(std::uint64_t seed);

}  // namespace wc
