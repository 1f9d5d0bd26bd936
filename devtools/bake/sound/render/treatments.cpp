/*
 * Treats whole voices or clips in place, on samples that alternate left and right, so an index
 * modulo 2 tells the side. Place and AddEchoes shape the stereo image, KeepBand filters, and
 * FoldIntoLoop and TrimTail settle how the sound ends.
 */
#include "render/treatments.h"

#include <algorithm>

#include "render/filter.h"

namespace wc {

void KeepBand(Audio& audio, double lowest, double highest) {
  // One filter per side, as each keeps the state of its own signal.
  Filter lowCuts[2];
  Filter highCuts[2];
  for (Filter& filter : lowCuts) filter.Tune(lowest);
  for (Filter& filter : highCuts) filter.Tune(highest);
  for (size_t i = 0; i < audio.samples.size(); ++i) {
    audio.samples[i] = static_cast<float>(highCuts[i % 2].Pass(lowCuts[i % 2].Pass(audio.samples[i]).high).low);
  }
}

void Place(Audio& audio, double pan) {
  const double width = 0.7 * (1 - std::abs(pan));
  // The tiny start value keeps silence from dividing by zero below.
  double energies[2] = {1e-12, 1e-12};
  for (size_t i = 0; i < audio.samples.size(); i += 2) {
    const double middle = audio.samples[i] + audio.samples[i + 1];
    const double side = (audio.samples[i] - audio.samples[i + 1]) * width;
    audio.samples[i] = static_cast<float>(middle + side) / 2;
    audio.samples[i + 1] = static_cast<float>(middle - side) / 2;
    for (size_t channel : {0, 1}) energies[channel] += audio.samples[i + channel] * audio.samples[i + channel];
  }
  const double mean = (energies[0] + energies[1]) / 2;
  // Evens out the recorded balance, then shares the total energy: pan 0.5 gives a quarter to the
  // left and three quarters to the right.
  const double gains[] = {std::sqrt((1 - pan) * mean / energies[0]), std::sqrt((1 + pan) * mean / energies[1])};
  for (size_t i = 0; i < audio.samples.size(); ++i) audio.samples[i] *= static_cast<float>(gains[i % 2]);
}

void AddEchoes(Audio& audio, double seconds, double strength) {
  constexpr size_t kEchoes = 3;
  // A copy, because the echoes are written into the buffer that they are made from.
  const Audio direct = audio;
  const size_t delay = FramesIn(seconds);
  audio.Resize(direct.Frames() + kEchoes * delay);
  for (size_t echo = 1; echo <= kEchoes; ++echo) {
    const auto gain = static_cast<float>(std::pow(strength, echo) / std::numbers::sqrt2);
    for (size_t i = 0; i < direct.Frames(); ++i) {
      // Odd echoes go right and even ones left, each made from both sides. A strength of 0.5 gives
      // 0.5, 0.25 and 0.125 before the division by the root of 2.
      audio.samples[2 * (i + echo * delay) + echo % 2] += gain * (direct.samples[2 * i] + direct.samples[2 * i + 1]);
    }
  }
}

void FoldIntoLoop(Audio& audio, size_t frames, size_t early) {
  // The modulo lets a tail longer than the loop wrap several times. A voice that is too short
  // skips this and is padded with silence.
  for (size_t i = 2 * frames; i < audio.samples.size(); ++i) audio.samples[i % (2 * frames)] += audio.samples[i];
  audio.Resize(frames);
  // What stood at frame `early` becomes the first, and the frames before it go to the end, where
  // the loop leads back into them.
  std::ranges::rotate(audio.samples, audio.samples.begin() + 2 * early);
}

void TrimTail(Audio& audio) {
  const double floor = audio.Peak() * GainOf(-38);
  while (!audio.samples.empty() && std::abs(audio.samples.back()) < floor) audio.Resize(audio.Frames() - 1);
  // The last fifth fades to 0. With 100 frames the last gets 0 and the 20th from the end 19/20; i
  // / 2 is a whole number, so both sides of a frame fade alike.
  const size_t fade = audio.Frames() / 5;
  for (size_t i = 0; i < 2 * fade; ++i) audio.samples.rbegin()[i] *= static_cast<float>(i / 2) / fade;
}

}  // namespace wc
