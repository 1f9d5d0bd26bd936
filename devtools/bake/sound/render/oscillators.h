#pragma once

#include <vector>

#include "render/audio.h"
#include "render/performance.h"

namespace wc {

// Plays what no sound font has: pure tones for pops and thumps, a pulse wave, tuned wind for whooshes, and a throat
// that moves through vowels, which gives the animals their calls.
Audio PlayOscillator(const std::vector<PlayedNote>& notes);

}  // namespace wc
