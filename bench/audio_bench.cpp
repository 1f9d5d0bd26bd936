/*
 * Times the mixing of music and effects, with the benchmark pulling each buffer itself. Band is
 * the output given to the mixer and also owns the looping music layers that follow one cycle.
 * Start has to have stored a feed before FillBuffer, which updates the mixer and then renders from
 * that feed.
 */
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <deque>

#include "engine/audio/audio_cycle.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "support/common/project_paths.h"

namespace wc {
namespace {

constexpr int kLayers = 12;
constexpr int kBufferFrames = 512;

ClipHandle LoadLayer(char set, int layer) {
  // The shift names the files by powers of two: layer 0 of set A is "A/2.wav" and layer 11 is
  // "A/4096.wav".
  return AudioClip::Load(BuildPath("assets"), fmt::format("{}/{}.wav", set, 2 << layer));
}

struct Band : AudioOutput {
  Band() {
    cycle.SetLength(8);
    for (int i = 0; i < kLayers; ++i) {
      AudioSource& layer = layers.emplace_back(mixer, AudioBus::kMusic);
      layer.SetLoop(true);
      layer.Follow(cycle);
      layer.SetCued(true);
    }
    Play('A');
  }

  void Start(AudioFeed& startedFeed) override { feed = &startedFeed; }
  void Stop() override {}

  void Play(char set) {
    for (int i = 0; i < kLayers; ++i) layers[i].SetClip(LoadLayer(set, i));
    cycle.Restart();
  }

  void FillBuffer() {
    mixer.Update();
    feed->Render(buffer);
    benchmark::DoNotOptimize(buffer);
  }

  AudioFeed* feed;
  // Members are destroyed in reverse order, so the layers and the cycle go before the mixer they
  // were built on. Keep the mixer above them.
  Mixer mixer{*this};
  AudioCycle cycle{mixer};
  // A deque leaves its elements in place as it grows, so references to earlier sources stay valid.
  std::deque<AudioSource> layers;
  std::array<StereoFrame, kBufferFrames> buffer;
};

// "per_second" is the processor time that a second of sound takes; the aim is under 10 ms.
void MixTwelveLayersAndEightEffects(benchmark::State& state) {
  Band band;
  if (!band.layers[0].clip()) return state.SkipWithError("the sounds are not baked");
  if (state.range(0) == 1) band.mixer.TransitionTo({.cutoffHertz = 800}, 0);
  std::deque<AudioSource> effects;
  for (int i = 0; i < 8; ++i) {
    AudioSource& effect = effects.emplace_back(band.mixer, AudioBus::kEffects);
    effect.SetClip(LoadLayer('B', i));
    effect.SetLoop(true);
    effect.Play();
  }
  for (auto _ : state) band.FillBuffer();
  // The value is the seconds of sound in one buffer. The flags multiply it by the iterations,
  // divide by the time and invert, leaving time per second of sound.
  state.counters["per_second"] = {static_cast<double>(kBufferFrames) / kSampleRate,
                                  benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert};
}
BENCHMARK(MixTwelveLayersAndEightEffects)->ArgName("muffled")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// From the request to the first samples of the new set, releasing the old one. It has to fit in a frame.
void ChangeMusicSet(benchmark::State& state) {
  Band band;
  if (!band.layers[0].clip()) return state.SkipWithError("the sounds are not baked");
  int changes = 0;
  for (auto _ : state) {
    // The constructor has played A, so the first change is to B. The tenth is to K and the
    // eleventh wraps to A, so each change names a different set from the one before.
    band.Play(static_cast<char>('A' + ++changes % 11));
    band.FillBuffer();
  }
}
BENCHMARK(ChangeMusicSet)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wc
