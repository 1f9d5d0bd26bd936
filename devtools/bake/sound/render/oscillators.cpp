/*
 * Synthesizes notes sample by sample and adds them into one buffer. For each sample an oscillator
 * works out the bent pitch, advances its phase, makes the wave for the voice's source and shapes
 * it with an envelope. Both sides get the same signal; panning is left to a later step. All notes
 * draw on one random generator, so the noise differs from note to note but repeats on every run.
 */
#include "render/oscillators.h"

#include <array>
#include <random>

#include "render/filter.h"

namespace wc {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kReleaseSeconds = 0.04;

using Formants = std::array<double, 3>;
constexpr Formants kFormantStrengths = {1, 0.7, 0.3};

Formants FormantsOf(char vowel) {
  switch (vowel) {
    case 'a':
      return {780, 1250, 2600};
    case 'e':
      return {560, 1850, 2550};
    case 'i':
      return {300, 2250, 3000};
    case 'o':
      return {500, 850, 2450};
    case 'u':
      return {320, 750, 2300};
    default:
      return {230, 480, 900};  // closed lips
  }
}

// A sawtooth whose jump is rounded off, so that high notes do not alias.
double Sawtooth(double phase, double step) {
  // The step is the part of a turn that one sample covers, and only phases within a step of the
  // jump are corrected. At phase 0 the plain wave gives -1; the correction adds 1, so the sample
  // lands at 0, midway through the jump.
  const double after = std::max(1 - phase / step, 0.0);
  const double before = std::max(1 - (1 - phase) / step, 0.0);
  return 2 * phase - 1 + after * after - before * before;
}

// Half a cosine from 0 to 1, flat at both ends, so that fades start and stop without a click.
double Ramp(double progress) { return progress >= 1 ? 1 : (1 - std::cos(kTurn / 2 * std::max(progress, 0.0))) / 2; }

// The sound of one note, sample by sample.
class Oscillator {
 public:
  Oscillator(const PlayedNote& note, std::minstd_rand& random) : note_(note), voice_(*note.voice), random_(random) {}

  double Next(double time) {
    // Key 69 is 440 Hz and 12 semitones double it, so key 81 gives 880 Hz.
    const double hertz = 440 * std::exp2((note_.key + note_.BendAt(time) - 69) / 12);
    // The phase is summed up rather than computed from the time, so the wave stays continuous
    // while the pitch bends.
    phase_ = std::fmod(phase_ + hertz / kBakedRate, 1);
    return Wave(hertz, time) * Envelope(time);
  }

 private:
  double Wave(double hertz, double time) {
    const double step = hertz / kBakedRate;
    switch (voice_.instrument.source) {
      case Source::kPulse:
        // Two sawtooths a quarter turn apart cancel their slopes. What is left is 0.75 for a
        // quarter of the turn and -0.25 for the rest, which averages 0.
        return (Sawtooth(phase_, step) - Sawtooth(std::fmod(phase_ + 0.25, 1), step)) / 2;
      case Source::kWind:
        filters_[0].Tune(hertz, 1.6);
        return filters_[0].Pass(Noise()).band;
      case Source::kThroat:
        return Throat(std::lerp(Sawtooth(phase_, step), 2 * Noise(), voice_.breath), time);
      default:
        return std::sin(kTurn * phase_);
    }
  }

  double Throat(double buzz, double time) {
    // The vowels are spread evenly over the note. With three of them, last is 2 and the middle of
    // the note falls exactly on the second. Once the note's length is over, index equals last, so
    // the next vowel is capped to stay in range.
    const size_t last = voice_.vowels.size() - 1;
    const double position = std::min(time / note_.length, 1.0) * last;
    const size_t index = static_cast<size_t>(position);
    const Formants from = FormantsOf(voice_.vowels[index]);
    const Formants to = FormantsOf(voice_.vowels[std::min(index + 1, last)]);
    double sound = -0.12 * std::sin(kTurn * phase_);  // the chest, in phase with the sawtooth's fundamental
    for (size_t i = 0; i < filters_.size(); ++i) {
      // Dividing by the size moves all formants together: a size of 2 lowers 780 Hz to 390 Hz.
      filters_[i].Tune(std::lerp(from[i], to[i], position - index) / voice_.size, 5);
      sound += kFormantStrengths[i] * filters_[i].Pass(buzz).band;
    }
    return sound;
  }

  double Envelope(double time) const {
    // Squared, so half the velocity gives about a quarter of the amplitude.
    const double strength = std::pow(note_.velocity / 127.0 * note_.ExpressionAt(time), 2);
    const double tremolo = 1 - voice_.tremolo * (1 - std::cos(kTurn * voice_.rate * time)) / 2;
    // The last ramp stays at 1 until the note's length is reached, is at one half 20 ms later and
    // ends at 0 after 40 ms, which is why PlayOscillator renders that much extra.
    return strength * tremolo * Ramp(time / voice_.attack) * std::exp(-time / voice_.decay) *
           Ramp(1 - (time - note_.length) / kReleaseSeconds);
  }

  double Noise() { return 2.0 * random_() / std::minstd_rand::max() - 1; }

  const PlayedNote& note_;
  const Voice& voice_;
  std::minstd_rand& random_;
  std::array<Filter, 3> filters_;
  double phase_ = 0;
};

}  // namespace

Audio PlayOscillator(const std::vector<PlayedNote>& notes) {
  Audio audio;
  std::minstd_rand random;
  for (const PlayedNote& note : notes) {
    const size_t start = FramesIn(note.start);
    const size_t frames = FramesIn(note.length + kReleaseSeconds);
    // Notes may overlap, so the buffer only ever grows and samples are added, not set.
    audio.Resize(std::max(audio.Frames(), start + frames));
    Oscillator oscillator(note, random);
    for (size_t i = 0; i < frames; ++i) {
      const auto sample = static_cast<float>(oscillator.Next(static_cast<double>(i) / kBakedRate));
      audio.samples[2 * (start + i)] += sample;
      audio.samples[2 * (start + i) + 1] += sample;
    }
  }
  return audio;
}

}  // namespace wc
