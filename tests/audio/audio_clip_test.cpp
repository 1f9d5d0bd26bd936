#include "audio/mixer_fixture.h"

namespace wc {
namespace {

using Clip = MixerFixture;

TEST_F(Clip, ReadsMonoAndStereoPastChunksItDoesNotKnow) {
  const ClipHandle mono = LoadBytes(WaveFile({0, 16384, -32768}));
  ASSERT_TRUE(mono);
  EXPECT_EQ(mono->frames(), 3);
  EXPECT_EQ(mono->At(1).right, 0.5f);

  const std::string oddChunk = "LIST" + LittleEndian(3, 4) + "abc-";
  const ClipHandle stereo = LoadBytes(WaveFile({0, 0, 16384, -32768}, 2).insert(36, oddChunk));
  ASSERT_TRUE(stereo);
  EXPECT_EQ(stereo->frames(), 2);
  EXPECT_EQ(stereo->At(1).left, 0.5f);
  EXPECT_EQ(stereo->At(1).right, -1.0f);
}

TEST_F(Clip, MissingOrDamagedIsSilence) {
  const std::string whole = WaveFile({1, 2, 3, 4, 5, 6});
  const std::pair<const char*, std::string> cases[] = {
      {"not a wave", "OggS" + whole.substr(4)},
      {"no samples", WaveFile({})},
      {"no channels", WaveFile({1, 2}, 0)},
      {"surround", WaveFile({1, 2, 3}, 3)},
      {"another rate", WaveFile({1, 2}, 1, 22050)},
      {"a huge chunk", std::string(whole).replace(16, 4, LittleEndian(0xffffffff, 4))},
  };
  for (const auto& [name, bytes] : cases) EXPECT_FALSE(LoadBytes(bytes)) << name;
  for (std::size_t size = 0; size < whole.size(); ++size) EXPECT_FALSE(LoadBytes(whole.substr(0, size))) << size;

  AudioSource source(mixer, AudioBus::kMusic);
  source.SetClip(AudioClip::Load(folder.path(), "missing.wav"));
  source.Play();
  source.PlayOneShot(nullptr);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(Peak(Listen(0.1f)), 0);
}

}  // namespace
}  // namespace wc
