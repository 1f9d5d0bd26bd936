#pragma once

#include <vector>

#include "render/audio.h"
#include "render/sampler.h"
#include "score/score.h"

namespace wc {

// The finished sound of each of the score's clips, in order, at the loudness that it asks for. Throws ScoreError
// for a silent voice or clip, and for a peak above -1 dBFS.
std::vector<Audio> MixDown(const Score& score, Sampler& sampler);

}  // namespace wc
