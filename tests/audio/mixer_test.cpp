#include <thread>

#include "audio/mixer_fixture.h"
#include "engine/audio/limiter.h"

namespace wc {
namespace {

using Mixing = MixerFixture;

TEST_F(Mixing, ASourceKnowsItsStateAtOnceAndEndsWithItsClip) {
  AudioSource source(mixer, AudioBus::kMusic);
  source.SetClip(Tone(100, 0.5f));
  source.Play();
  EXPECT_TRUE(source.IsPlaying());
  Pass(0.25f);
  EXPECT_FLOAT_EQ(source.Time(), 0.25f);
  source.Play();
  EXPECT_EQ(source.Time(), 0);
  Pass(1.25f);
  EXPECT_FALSE(source.IsPlaying());

  source.SetLoop(true);
  source.Play();
  Pass(2.5f);
  EXPECT_FLOAT_EQ(source.Time(), 0.5f);
  source.Stop();
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Mixing, EveryWayToFallSilentFadesWithinMilliseconds) {
  using Source = std::optional<AudioSource>;
  const std::pair<const char*, void (*)(Source&)> cases[] = {
      {"stop", [](Source& source) { source->Stop(); }},
      {"volume", [](Source& source) { source->SetVolume(0); }},
      {"clip taken away", [](Source& source) { source->SetClip(nullptr); }},
      {"destroyed", [](Source& source) { source.reset(); }},
  };
  for (const auto& [name, silence] : cases) {
    Source source(std::in_place, mixer, AudioBus::kMusic);
    source->SetClip(Tone(0, 0.5f));
    source->Play();
    output.StartRecording();
    Pass(0.1f);
    silence(source);
    Pass(0.001f);
    Pass(0.009f);
    EXPECT_LT(LargestStep(output.StopRecording()), 0.005f) << name;
    EXPECT_EQ(Peak(Listen(0.1f)), 0) << name;
  }
}

TEST_F(Mixing, AClipIsFreedOnlyOnceTheAudioThreadHasLetGo) {
  AudioSource source(mixer, AudioBus::kEffects);
  source.SetClip(Tone(100, 0.5f));
  const std::weak_ptr<const AudioClip> clip = source.clip();
  source.PlayOneShot(source.clip());
  source.SetClip(nullptr);
  Pass(0.9f);
  EXPECT_FALSE(clip.expired());
  Pass(0.2f);
  mixer.Update();
  EXPECT_FALSE(clip.expired());
  Pass(0.01f);
  EXPECT_TRUE(clip.expired());
}

TEST_F(Mixing, OneShotsOverlapAndNeverClip) {
  AudioSource source(mixer, AudioBus::kEffects);
  const ClipHandle tone = Tone(440, 0.4f, 0.2f);
  source.PlayOneShot(tone);
  source.PlayOneShot(tone);
  EXPECT_NEAR(Peak(Listen(0.3f)), 0.8f, 0.001f);

  for (int i = 0; i < 100; ++i) {
    source.PlayOneShot(tone);
    EXPECT_LE(Peak(Listen(0.0023f)), Limiter::kCeiling + 1e-4f);
  }
  EXPECT_EQ(mixer.AudibleClips(AudioBus::kEffects).size(), kOneShotVoices);

  Listen(1);
  source.PlayOneShot(tone);
  EXPECT_NEAR(Peak(Listen(0.3f)), 0.4f, 0.001f);
}

TEST_F(Mixing, ASnapshotMufflesTheMusicAlone) {
  const struct {
    AudioBus bus;
    double hertz;
    float gain;
  } cases[] = {{AudioBus::kMusic, 50, 1},
               {AudioBus::kMusic, 800, 0.707f},
               {AudioBus::kMusic, 3200, 0.06f},
               {AudioBus::kEffects, 3200, 1}};
  mixer.TransitionTo({.cutoffHertz = 800}, 0);
  for (const auto& [bus, hertz, gain] : cases) {
    AudioSource source(mixer, bus);
    source.PlayOneShot(Tone(hertz, 0.5f));
    Listen(0.1f);
    EXPECT_NEAR(Peak(Listen(0.1f)) / 0.5f, gain, 0.01f) << hertz;
    Pass(1);
  }
}

TEST_F(Mixing, ATransitionTakesItsTimeAndMakesNoClick) {
  AudioSource source(mixer, AudioBus::kMusic);
  source.PlayOneShot(Tone(0, 0.5f, 3));
  Pass(0.1f);
  mixer.TransitionTo({.volume = 0, .cutoffHertz = 500}, 1);
  const std::vector<StereoFrame> down = Listen(1.1f);
  EXPECT_NEAR(down[kSampleRate / 2].left, 0.25f, 0.005f);
  EXPECT_EQ(down.back().left, 0);
  EXPECT_LT(LargestStep(down), 0.001f);

  mixer.TransitionTo({}, 0.3f);
  EXPECT_NEAR(Listen(0.31f).back().left, 0.5f, 0.001f);
}

// A clip freed too early is unmapped, so a race here is a crash.
TEST_F(Mixing, ClipsComeAndGoWhileAnotherThreadMixes) {
  const std::string key = Tone(440, 0.5f, 0.05f)->key();
  std::jthread device([this](std::stop_token stop) {
    while (!stop.stop_requested()) {
      output.StartRecording();
      output.Advance(0.01f);
    }
  });
  for (int i = 0; i < 3000; ++i) {
    AudioSource source(mixer, AudioBus::kMusic);
    source.SetClip(AudioClip::Load(folder.path(), key));
    source.SetLoop(true);
    source.Play();
    source.PlayOneShot(AudioClip::Load(folder.path(), key));
    mixer.Update();
    ASSERT_TRUE(source.IsPlaying());
  }
}

}  // namespace
}  // namespace wc
