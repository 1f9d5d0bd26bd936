#include "engine/audio/audio_cycle.h"

#include "audio/mixer_fixture.h"
#include "engine/audio/voice.h"

namespace wc {
namespace {

constexpr float kLength = 7.678f;

class Cycle : public MixerFixture {
 protected:
  Cycle() {
    cycle.SetLength(kLength);
    low.SetClip(Tone(500 / 7.678, 0.3f, kLength));
    high.SetClip(Tone(1001 / 7.678, 0.2f, kLength));
    for (AudioSource* source : {&low, &high}) {
      source->SetLoop(true);
      source->Follow(cycle);
    }
    low.SetCued(true);
    cycle.Restart();
  }

  void PassUnevenFrames(float seconds) {
    constexpr float kFrames[] = {0.016f, 0.003f, 0.25f, 0.033f, 0.0171f};
    for (int i = 0; seconds > 0; seconds -= kFrames[i++ % 5]) Pass(kFrames[i % 5]);
  }

  AudioCycle cycle{mixer};
  AudioSource low{mixer, AudioBus::kMusic};
  AudioSource high{mixer, AudioBus::kMusic};
};

TEST_F(Cycle, AfterTenMinutesOfUnevenFramesTheSoundIsStillTheSeamlessLoop) {
  PassUnevenFrames(100);
  high.SetCued(true);
  PassUnevenFrames(500);

  const int start = SecondsToFrames(low.Time());
  output.StartRecording();
  PassUnevenFrames(2 * kLength);
  const std::vector<StereoFrame> sound = output.StopRecording();
  for (std::size_t i = 0; i < sound.size(); ++i) {
    const int frame = (start + i) % low.clip()->frames();
    ASSERT_EQ(sound[i].left, low.clip()->At(frame).left + high.clip()->At(frame).left) << i;
  }
}

TEST_F(Cycle, SourcesJoinAndLeaveAtTheVerySampleOfTheBoundaryWithoutAClick) {
  Pass(1);
  high.SetCued(true);
  low.SetCued(false);
  EXPECT_FALSE(high.IsPlaying());
  const std::vector<StereoFrame> sound = Listen(kLength);
  const int boundary = SecondsToFrames(kLength - 1);
  EXPECT_EQ(sound[boundary - 1].left, low.clip()->At(low.clip()->frames() - 1).left);
  EXPECT_EQ(sound[boundary + kFadeFrames + 1].left, high.clip()->At(kFadeFrames + 1).left);
  EXPECT_LT(LargestStep(sound), 0.01f);
  EXPECT_FALSE(low.IsPlaying());
}

TEST_F(Cycle, ARestartIsABoundaryNowAndANewLengthWaitsForOne) {
  Pass(1);
  cycle.SetLength(2);
  Pass(3);
  EXPECT_FLOAT_EQ(low.Time(), 4);

  high.SetCued(true);
  cycle.Restart();
  EXPECT_TRUE(high.IsPlaying());
  EXPECT_EQ(low.Time(), 0);
  Pass(2.5f);
  EXPECT_FLOAT_EQ(low.Time(), 0.5f);

  cycle.Stop();
  high.Stop();
  Pass(3);
  EXPECT_FLOAT_EQ(low.Time(), 3.5f);
  EXPECT_FALSE(high.IsPlaying());
}

}  // namespace
}  // namespace wc
