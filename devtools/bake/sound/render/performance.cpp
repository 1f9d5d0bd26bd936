/*
 * Turns written notes into timed ones and computes how their pitch and strength move while they
 * sound. Perform fixes start, length, key and velocity once; the renderers then call BendAt and
 * ExpressionAt again and again as the note goes on.
 */
#include "render/performance.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace wc {
namespace {

constexpr double kScoopSeconds = 0.09;
constexpr double kScoopSemitones = 1.5;
constexpr double kVibratoOnsetSeconds = 0.25;

double Glide(const Note& note, double progress) {
  if (note.glide.empty()) return 0;
  // Each glide target gets an equal share of the note. From key 60 through 64 to 62, a progress of
  // 0.25 is halfway through the first leg, at 62, so the result is 2. The cap on leg keeps
  // progress 1 on the last target.
  const double position = progress * note.glide.size();
  const size_t leg = std::min(static_cast<size_t>(position), note.glide.size() - 1);
  const double eased = (1 - std::cos(std::numbers::pi * (position - leg))) / 2;
  return std::lerp(leg == 0 ? note.key : note.glide[leg - 1], note.glide[leg], eased) - note.key;
}

}  // namespace

double PlayedNote::BendAt(double time) const {
  double bend = retuning + Glide(*written, std::min(time / length, 1.0));
  // Starts 1.5 semitones low and closes in quickly: after 45 ms only 0.375 is left.
  if (written->scoop) bend -= kScoopSemitones * std::pow(std::max(1 - time / kScoopSeconds, 0.0), 2);
  const double depth = voice->vibrato * std::min(time / kVibratoOnsetSeconds, 1.0);
  return bend + depth * std::sin(2 * std::numbers::pi * voice->rate * time);
}

double PlayedNote::ExpressionAt(double time) const {
  return written->swell ? std::lerp(0.5, 1.0, std::min(time / length, 1.0)) : 1;
}

std::vector<PlayedNote> Perform(const Voice& voice, const Swing& swing, double secondsPerBeat) {
  // A seed that depends only on the number of notes repeats the same unevenness on every run.
  std::minstd_rand random(static_cast<unsigned>(voice.notes.size()) + 1);
  std::vector<PlayedNote> played;
  for (const Note& note : voice.notes) {
    const double start = swing.Apply(note.start) * secondsPerBeat;
    // Both ends are swung, not the length, so notes that touch on paper still touch before the
    // gate shortens them.
    const double length = swing.Apply(note.End()) * secondsPerBeat - start;
    const int unevenness = static_cast<int>(random() % 9) - 4;
    const int key = note.key + 12 * static_cast<int>(voice.octave);
    played.push_back({.voice = &voice,
                      .written = &note,
                      .start = start + note.strumOrder * voice.strum / 1000,
                      .length = length * (note.staccato ? 0.45 : voice.gate),
                      .key = key,
                      .velocity = note.velocity + unevenness,
                      .retuning = voice.instrument.RetuningAt(key)});
  }
  // Strumming can put a note behind one written later, and the sampler walks the notes by start.
  // Equal starts keep their written order.
  std::ranges::stable_sort(played, {}, &PlayedNote::start);
  return played;
}

}  // namespace wc
