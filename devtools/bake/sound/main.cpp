#include <fmt/core.h>

#include <fstream>

#include "render/mixdown.h"
#include "score/score_reader.h"
#include "wav_file.h"

namespace wc {
namespace {

void Bake(const std::filesystem::path& soundFont, const std::filesystem::path& scoreFile,
          const std::filesystem::path& folder) {
  std::ifstream text(scoreFile);
  if (!text) throw std::runtime_error("cannot be read");
  const Score score = ReadScore(text);
  if (score.clips.empty()) throw ScoreError("has no clip");
  Sampler sampler(soundFont);
  const std::vector<Audio> clips = MixDown(score, sampler);
  for (size_t i = 0; i < clips.size(); ++i) WriteWav(folder / (score.clips[i].name + ".wav"), clips[i]);
}

}  // namespace
}  // namespace wc

int main(int argc, char** argv) {
  if (argc != 4) {
    fmt::print(stderr, "usage: bake_sound SOUND_FONT SCORE OUTPUT_FOLDER\n");
    return 2;
  }
  try {
    wc::Bake(argv[1], argv[2], argv[3]);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", argv[2], error.what());
    return 1;
  }
}
