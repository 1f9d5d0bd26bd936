/*
 * Reads the names of notes and chords, and judges whether a note fits the harmony of a loop. Keys
 * are MIDI numbers; scales and chords hold pitch classes from 0 to 11, so a key is compared by its
 * remainder modulo 12. The parsers share TakePitch, which eats the front of the text and leaves
 * the rest, such as an octave or a chord quality, to its caller.
 */
#include "score/harmony.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <map>

#include "score/score.h"

namespace wc {
namespace {

// Slack in beats, so that rounding does not put a note on the wrong side of a chord change.
constexpr double kInstant = 1e-6;

const std::map<std::string_view, std::vector<int>> kQualities = {
    {"", {0, 4, 7}},          {"m", {0, 3, 7}},          {"5", {0, 7}},           {"sus2", {0, 2, 7}},
    {"sus4", {0, 5, 7}},      {"6", {0, 4, 7, 9}},       {"m6", {0, 3, 7, 9}},    {"7", {0, 4, 7, 10}},
    {"m7", {0, 3, 7, 10}},    {"maj7", {0, 4, 7, 11}},   {"m7b5", {0, 3, 6, 10}}, {"7sus4", {0, 5, 7, 10}},
    {"9", {0, 4, 7, 10, 14}}, {"m9", {0, 3, 7, 10, 14}},
};

// Removes a letter and its accidental from the front of the text. Cb is -1 and B# is 12.
int TakePitch(std::string_view& text) {
  // The first place of a letter in the string is its semitone above C: d is at 2, f at 5, b at 11.
  const size_t natural = text.empty() ? text.npos : std::string_view("ccddeffggaab").find(std::tolower(text[0]));
  if (natural == text.npos) throw ScoreError(fmt::format("'{}' does not start with a note's name", text));
  const int accidental = text.substr(1).starts_with('#') - text.substr(1).starts_with('b');
  text.remove_prefix(accidental == 0 ? 1 : 2);
  return static_cast<int>(natural) + accidental;
}

}  // namespace

int ParseKey(std::string_view text) {
  std::string_view octave = text;
  const int pitch = TakePitch(octave);
  if (octave.size() != 1 || octave[0] < '0' || octave[0] > '8') {
    throw ScoreError(fmt::format("'{}' needs an octave from 0 to 8", text));
  }
  // MIDI counts octaves from -1, so c4 is 0 + 12 * 5 = 60.
  return pitch + 12 * (octave[0] - '0' + 1);
}

int ParsePitchClass(std::string_view text) {
  std::string_view rest = text;
  const int pitch = TakePitch(rest);
  if (!rest.empty()) throw ScoreError(fmt::format("'{}' is not a note's name", text));
  // Adding 12 first keeps the remainder from going negative: Cb is -1 and becomes 11.
  return (pitch + 12) % 12;
}

Chord Chord::Parse(std::string_view text) {
  std::string_view quality = text;
  // Whatever follows the root must match a quality exactly, and nothing at all means major. Bbmaj7
  // has root 10 + 12 = 22 and gives the tones 10, 2, 5 and 9.
  const int root = TakePitch(quality) + 12;
  const auto intervals = kQualities.find(quality);
  if (intervals == kQualities.end()) throw ScoreError(fmt::format("unknown chord '{}'", text));
  Chord chord;
  for (int interval : intervals->second) chord.tones.push_back((root + interval) % 12);
  return chord;
}

bool Chord::Has(int key) const { return std::ranges::count(tones, key % 12) > 0; }

std::vector<int> Chord::StackFrom(int lowest) const {
  std::vector<int> keys;
  for (int key = lowest; key < lowest + 48; ++key) {
    if (Has(key) && (tones.size() < 5 || key % 12 != tones.front())) keys.push_back(key);
  }
  return keys;
}

const Chord& Harmony::At(double beat) const {
  // A beat within the slack before a change already counts as the next chord, and one past the end
  // gets the last chord. There must be at least one span.
  const auto span = std::ranges::find_if(spans, [&](const Span& s) { return beat + kInstant < s.end; });
  return span == spans.end() ? spans.back().chord : span->chord;
}

std::string Harmony::Objection(const Note& note, const Note& next) const {
  // The chord under either end of the note will do. At adds one instant, so two are taken off to
  // stay before the end: a note that ends at beat 4 is tested against the chord before it.
  const bool belongs = std::ranges::count(scale, note.key % 12) > 0 || At(note.start).Has(note.key) ||
                       At(note.End() - 2 * kInstant).Has(note.key);
  const bool passes = note.length <= 1 + kInstant && std::abs(next.key - note.key) == 1;
  if (!belongs && !passes) return "is in neither the scale nor the chord";
  for (const Span& span : spans) {
    // The beats that note and chord share, negative if they do not meet.
    const double held = std::min(note.End(), span.end) - std::max(note.start, span.start);
    // Applies to notes of the scale as well: an F held for a beat over C major lies a semitone
    // above its E and is refused, unless it passes on by a semitone.
    if (held > 1 - kInstant && !span.chord.Has(note.key) && span.chord.Has(note.key - 1) && !passes) {
      return "is held a semitone above the chord";
    }
  }
  return {};
}

}  // namespace wc
