/*
 * Bakes one score into WAV files: it reads the score, opens the sound font, mixes all the clips in
 * memory and then writes them out. Failures in these steps travel as exceptions up to main, which
 * prints them and exits with 1, while wrong arguments exit with 2.
 */
#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <span>
#include <string_view>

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
  // The clips come back in the score's order, so index i pairs a sound with its name. Mixing ends
  // before the first write, so a clip that is silent or too loud leaves the folder untouched.
  const std::vector<Audio> clips = MixDown(score, sampler);
  for (size_t i = 0; i < clips.size(); ++i) WriteWav(folder / (score.clips[i].name + ".wav"), clips[i]);
}

}  // namespace
}  // namespace wc

int main(int argc, char** argv) {
  const std::span<char*> arguments(argv + 1, argc - 1);
  if (arguments.size() == 1 && arguments[0] == std::string_view("--help")) {
    fmt::print(
        "Usage: bake_sound SOUND_FONT SCORE OUTPUT_FOLDER\n"
        "Bakes each clip that the score names into OUTPUT_FOLDER/CLIP.wav.\n");
    return 0;
  }
  // The build gives whole paths, so an argument that begins with a dash is an option, and --help is the only one.
  const auto option = std::ranges::find_if(arguments, [](const char* argument) { return argument[0] == '-'; });
  if (option != arguments.end()) {
    fmt::print(stderr, "bake_sound: unknown option {} (see --help)\n", *option);
    return 2;
  }
  if (arguments.size() != 3) {
    fmt::print(stderr, "bake_sound: takes SOUND_FONT SCORE OUTPUT_FOLDER (see --help)\n");
    return 2;
  }
  try {
    wc::Bake(argv[1], argv[2], argv[3]);
  } catch (const std::exception& error) {
    // Messages such as "has no clip" name no file, so the score's path goes in front.
    fmt::print(stderr, "{}: {}\n", argv[2], error.what());
    return 1;
  }
}
