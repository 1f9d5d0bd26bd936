#include <gtest/gtest.h>

#include <fmt/core.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <numeric>

#include "board/rules/actions/sfx.h"
#include "render/audio.h"
#include "support/common/project_paths.h"

namespace wc {
namespace {

constexpr int kLayers = 12;

Audio Baked(const std::string& name) {
  constexpr size_t kHeaderBytes = 44;
  const std::filesystem::path path = BuildPath("assets/" + name + ".wav");
  std::string bytes(std::filesystem::file_size(path), '\0');
  std::ifstream(path, std::ios::binary).read(bytes.data(), bytes.size());
  using namespace std::string_literals;
  EXPECT_EQ(bytes.substr(8, 32), "WAVEfmt \x10\0\0\0\1\0\2\0\x44\xac\0\0\x10\xb1\2\0\4\0\x10\0data"s)
      << name << " is not 16-bit stereo at 44100 Hz";
  std::vector<int16_t> samples((bytes.size() - kHeaderBytes) / 2);
  std::memcpy(samples.data(), bytes.data() + kHeaderBytes, 2 * samples.size());
  Audio audio{{samples.begin(), samples.end()}};
  audio.Scale(1.0 / 32768);
  return audio;
}

// A click is a kink in the wave: the one at the seam may be no sharper than those of the music around it.
void ExpectSeamless(const Audio& loop) {
  const auto size = static_cast<long>(loop.samples.size());
  const auto at = [&](long frame) { return loop.samples[(2 * frame + size) % size]; };
  const auto kink = [&](long frame) { return std::abs(at(frame - 1) - 2 * at(frame) + at(frame + 1)); };
  float around = 2.f / 32768;
  for (long frame = 2; frame < 200; ++frame) around = std::max({around, kink(frame), kink(-frame)});
  EXPECT_LE(std::max(kink(-1), kink(0)), 1.5 * around);
}

// Compares the waves over the time that they share, from a sample of their frames.
void ExpectAllDifferent(const std::vector<std::string>& names) {
  std::vector<std::vector<double>> waves;
  for (const std::string& name : names) {
    const Audio audio = Baked(name);
    auto& wave = waves.emplace_back();
    for (size_t i = 0; i < audio.samples.size(); i += 122) wave.push_back(audio.samples[i]);
    const double length = std::sqrt(std::inner_product(wave.begin(), wave.end(), wave.begin(), 0.0));
    for (double& sample : wave) sample /= length;
  }
  for (size_t a = 0; a < waves.size(); ++a) {
    for (size_t b = 0; b < a; ++b) {
      const size_t shared = std::min(waves[a].size(), waves[b].size());
      const double likeness = std::inner_product(waves[a].begin(), waves[a].begin() + shared, waves[b].begin(), 0.0);
      EXPECT_LT(std::abs(likeness), 0.9) << names[a] << " and " << names[b];
    }
  }
}

std::string LayerName(char set, int layer) { return fmt::format("{}/{}", set, 2 << layer); }

struct Song {
  char set;
  double seconds;
};
const Song kSongs[] = {{'A', 8},     {'B', 8},      {'C', 8}, {'D', 8}, {'E', 8}, {'F', 7.678},
                       {'G', 7.998}, {'H', 13.714}, {'I', 8}, {'J', 8}, {'K', 8}};

class BakedSong : public testing::TestWithParam<Song> {};

TEST_P(BakedSong, HasTwelveAudibleSeamlessLayersThatLeaveHeadroom) {
  Audio together;
  for (int layer = 0; layer < kLayers; ++layer) {
    SCOPED_TRACE(LayerName(GetParam().set, layer));
    const Audio audio = Baked(LayerName(GetParam().set, layer));
    ASSERT_EQ(audio.Frames(), FramesIn(GetParam().seconds));
    EXPECT_GT(audio.Loudness(), -40);
    ExpectSeamless(audio);
    together.Add(audio);
    EXPECT_LT(together.Peak(), GainOf(-2));
    if (layer == 2) {
      EXPECT_GT(together.Loudness(), -25) << "the first three layers must carry the song";
    }
  }
  EXPECT_NEAR(together.Loudness(), -18, 2);
}

INSTANTIATE_TEST_SUITE_P(Sets, BakedSong, testing::ValuesIn(kSongs),
                         [](const auto& song) { return std::string(1, song.param.set); });

TEST(BakedMusic, NoTwoLayersAreAlike) {
  std::vector<std::string> names;
  for (const Song& song : kSongs) {
    for (int layer = 0; layer < kLayers; ++layer) names.push_back(LayerName(song.set, layer));
  }
  ExpectAllDifferent(names);
}

TEST(BakedMusic, MenuTracksLoopAtTheLevelOfAGame) {
  for (const char* name : {"menu/main", "menu/hard"}) {
    SCOPED_TRACE(name);
    const Audio audio = Baked(name);
    EXPECT_NEAR(audio.Loudness(), -20, 2);
    EXPECT_LT(audio.Peak(), GainOf(-2));
    ExpectSeamless(audio);
  }
}

std::vector<std::string> EffectNames() {
  std::vector<std::string> names;
  for (const char* name : kSfxNames) names.push_back(fmt::format("sfx/{}", name));
  return names;
}

TEST(BakedEffects, AreShortAudiblePromptAndFreeOfClicks) {
  for (const std::string& name : EffectNames()) {
    SCOPED_TRACE(name);
    Audio audio = Baked(name);
    const double peak = audio.Peak();
    EXPECT_LT(audio.Frames(), FramesIn(3.5));
    EXPECT_GT(audio.MomentaryLoudness(), -35);
    EXPECT_LT(peak, GainOf(-3));
    EXPECT_LT(std::abs(audio.samples.front()), 0.002);
    EXPECT_LT(std::abs(audio.samples.back()), 0.002);
    audio.Resize(FramesIn(0.05));
    EXPECT_GT(audio.Peak(), peak * GainOf(-26)) << "it starts late";
  }
  ExpectAllDifferent(EffectNames());
}

}  // namespace
}  // namespace wc
