/*
 * Turns a score into finished clips. Each voice is played, treated and brought to a common
 * loudness plus its own level, then added to its clip. Clips of a loop are layers that sound
 * together, so they are mastered as one at the end; without a loop each clip is mastered by
 * itself.
 */
#include "render/mixdown.h"

#include <fmt/core.h>

#include "render/oscillators.h"
#include "render/treatments.h"

namespace wc {
namespace {

// Instruments differ widely in how loud they were recorded, so every voice is measured and set beside this.
constexpr double kVoiceLoudness = -24;
constexpr double kEchoBeats = 0.75;

// Silence measures minus infinity, which would ask for an infinite gain, so it is refused. From
// -30 to -24 the gain is 6 dB, a factor of about 2.
double GainFor(double measured, double loudness, std::string_view name) {
  if (!std::isfinite(measured)) throw ScoreError(fmt::format("{} is silent", name));
  return GainOf(loudness - measured);
}

void CheckPeak(double peak, std::string_view name) {
  if (peak > GainOf(-1)) throw ScoreError(fmt::format("{} peaks at {:.1f} dBFS", name, 20 * std::log10(peak)));
}

Audio RenderVoice(const Voice& voice, const Clip& clip, const Score& score, Sampler& sampler) {
  const std::vector<PlayedNote> notes = Perform(voice, score.swing, clip.secondsPerBeat);
  // Oscillators give no reverberation, so its energy is 0 and the room is skipped below.
  auto [audio, reverberation] =
      voice.instrument.IsSampled() ? sampler.Play(voice.instrument, notes) : Sampler::Take{PlayOscillator(notes)};
  Place(audio, voice.pan);
  if (voice.echo > 0) AddEchoes(audio, kEchoBeats * clip.secondsPerBeat, voice.echo);
  if (const double energy = reverberation.Energy(); energy > 0 && voice.room > 0) {
    // Levels the reverberation to the voice first, so that the room means the same for any
    // instrument: at 0.5 it carries a quarter of the voice's energy.
    audio.Add(reverberation, voice.room * std::sqrt(audio.Energy() / energy));
  }
  KeepBand(audio, voice.lowcut, voice.highcut);
  // Folding comes before measuring, since the tail adds to the loudness of the loop. A lag of 20
  // ms moves the voice 882 frames ahead.
  if (score.loopSeconds) FoldIntoLoop(audio, FramesIn(*score.loopSeconds), FramesIn(voice.instrument.lag / 1000.0));
  const double measured = score.loopSeconds ? audio.Loudness() : audio.MomentaryLoudness();
  audio.Scale(GainFor(measured, kVoiceLoudness + voice.level, fmt::format("line {}: the voice", voice.line)));
  return audio;
}

void MasterLayers(std::vector<Audio>& layers, double loudness) {
  Audio together;
  for (const Audio& layer : layers) together.Add(layer);
  // One gain for all layers keeps their balance. The peak is that of the sum, so it covers all
  // layers playing at once.
  const double gain = GainFor(together.Loudness(), loudness, "the loop");
  CheckPeak(together.Peak() * gain, "the loop");
  for (Audio& layer : layers) layer.Scale(gain);
}

void MasterOneShot(Audio& audio, const Clip& clip) {
  TrimTail(audio);
  audio.Scale(GainFor(audio.MomentaryLoudness(), clip.loudness, clip.name));
  CheckPeak(audio.Peak(), clip.name);
}

}  // namespace

std::vector<Audio> MixDown(const Score& score, Sampler& sampler) {
  std::vector<Audio> clips;
  for (const Clip& clip : score.clips) {
    if (clip.voices.empty()) throw ScoreError(fmt::format("{} has no voice", clip.name));
    Audio& audio = clips.emplace_back();
    for (const Voice& voice : clip.voices) audio.Add(RenderVoice(voice, clip, score, sampler));
    if (!score.loopSeconds) MasterOneShot(audio, clip);
  }
  if (score.loopSeconds) MasterLayers(clips, score.loudness);
  return clips;
}

}  // namespace wc
