/*
 * Turns a line of text into timed notes or chord spans. ReadSteps cuts it into bars and signs and
 * folds holds into the step before them; SoundingSteps then repeats those steps to fill the loop.
 * ReadMelody and ReadPattern make notes from the result, while ReadChords takes ReadSteps
 * directly. Rests count towards the line's length, so SoundingSteps drops them only after
 * measuring it.
 */
#include "score/notation.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace wc {
namespace {

constexpr int kSoft = 64;
constexpr int kLight = 76;
constexpr int kPlain = 90;
constexpr int kAccent = 108;

// A sign with the time that it takes, its holds included.
struct Step {
  std::string sign;
  double start = 0;
  double length = 0;
};

enum class Signs { kWords, kLetters };

std::vector<std::string> SignsOfBar(std::string_view bar, Signs kind) {
  std::vector<std::string> signs;
  for (const std::string& word : Split(bar, ' ')) {
    // A word of just dots and hyphens is cut into single signs even in a melody: `c4 --- e4 ---`
    // has eight.
    if (kind == Signs::kWords && word.find_first_not_of(".-") != word.npos) {
      signs.push_back(word);
    } else {
      for (char letter : word) signs.emplace_back(1, letter);
    }
  }
  return signs;
}

// A bar is shared evenly among its signs, so a sign too many or too few shows as a count that no metre has.
double StepLength(size_t signs, size_t bar) {
  constexpr size_t kCounts[] = {1, 2, 4, 8, 12, 16, 24, 32};
  if (std::ranges::count(kCounts, signs) == 0) throw ScoreError(fmt::format("bar {} has {} steps", bar + 1, signs));
  return static_cast<double>(kBeatsPerBar) / signs;
}

std::vector<Step> ReadSteps(std::string_view text, Signs kind, bool inBars) {
  std::vector<Step> steps;
  std::vector<std::string> signs;
  const std::vector<std::string> bars = Split(text, '|');
  double beat = 0;
  for (size_t bar = 0; bar < bars.size(); ++bar) {
    // A bar of just '%' keeps the signs of the bar before. As a loop's first bar it has none, and
    // StepLength refuses it.
    if (Split(bars[bar], ' ') != std::vector<std::string>{"%"}) signs = SignsOfBar(bars[bar], kind);
    const double length = inBars ? StepLength(signs.size(), bar) : 1;
    for (const std::string& sign : signs) {
      // A hold lengthens the last step, a rest too, even across a bar line: `c4 - - e4` gives c4
      // three beats and e4 one.
      if (sign != "-") steps.push_back({sign, beat, 0});
      if (steps.empty()) throw ScoreError("a line cannot start with a hold");
      steps.back().length += length;
      beat += length;
    }
    // Twelve thirds of a beat may not add up to exactly 4, so the error is removed before the next
    // bar.
    beat = std::round(beat);
  }
  if (steps.empty()) throw ScoreError("the line is empty");
  return steps;
}

std::vector<Step> SoundingSteps(std::string_view text, Signs kind, double loopBeats) {
  const std::vector<Step> once = ReadSteps(text, kind, loopBeats > 0);
  const double beats = std::round(once.back().start + once.back().length);
  // 12 beats leave 8 over in a loop of 32 and are refused, as is a line longer than the loop. A
  // one-shot's 0 passes and gets a single round below.
  if (std::fmod(loopBeats, beats) != 0) {
    throw ScoreError(fmt::format("{} bars do not fill a loop of {}", beats / kBeatsPerBar, loopBeats / kBeatsPerBar));
  }
  std::vector<Step> steps;
  for (double offset = 0; offset < std::max(loopBeats, beats); offset += beats) {
    for (const Step& step : once) {
      if (step.sign != ".") steps.push_back({step.sign, step.start + offset, step.length});
    }
  }
  return steps;
}

// Removes the mark from the sign, and tells whether it was there.
bool TakeMark(std::string& sign, char mark) { return std::erase(sign, mark) > 0; }

// Marks come off before the chord is split, so they hold for all its notes; '?' wins over '!'.
// `c4~e4+g4` makes two notes, the first gliding to e4.
void AddMelodyStep(Step step, std::vector<Note>& notes) {
  Note note{.start = step.start, .length = step.length, .velocity = kPlain};
  if (TakeMark(step.sign, '!')) note.velocity = kAccent;
  if (TakeMark(step.sign, '?')) note.velocity = kSoft;
  note.staccato = TakeMark(step.sign, '\'');
  note.scoop = TakeMark(step.sign, '/');
  note.swell = TakeMark(step.sign, '<');
  for (const std::string& path : Split(step.sign, '+')) {
    note.key = ParseKey(path.substr(0, path.find('~')));
    note.glide.clear();
    const std::vector<std::string> keys = Split(path, '~');
    for (size_t i = 1; i < keys.size(); ++i) note.glide.push_back(ParseKey(keys[i]));
    notes.push_back(note);
    ++note.strumOrder;
  }
}

int StrumVelocity(char sign) {
  switch (sign) {
    case 'X':
      return kAccent;
    case 'x':
      return kPlain;
    case 'u':
      return kLight;
    case 'o':
      return kSoft;
    default:
      throw ScoreError(fmt::format("unknown sign '{}' in a pattern", sign));
  }
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (size_t begin = 0; begin < text.size();) {
    const size_t end = std::min(text.find(separator, begin), text.size());
    if (end > begin) pieces.emplace_back(text.substr(begin, end - begin));
    begin = end + 1;
  }
  return pieces;
}

std::vector<Note> ReadMelody(std::string_view text, double loopBeats) {
  std::vector<Note> notes;
  for (const Step& step : SoundingSteps(text, Signs::kWords, loopBeats)) AddMelodyStep(step, notes);
  return notes;
}

// Chords are looked up 0.01 beat before a stroke's end, so with a change on beat 4 a stroke ending
// at exactly 4 keeps the old chord. `keysAt` must give at least `strummed` keys, since a strum
// indexes that many.
std::vector<Note> ReadPattern(std::string_view text, double loopBeats, int strummed,
                              const std::function<std::vector<int>(double beat)>& keysAt) {
  std::vector<Note> notes;
  for (const Step& step : SoundingSteps(text, Signs::kLetters, loopBeats)) {
    // A stroke held across a change anticipates the new chord.
    const std::vector<int> keys = keysAt(step.start + step.length - 0.01);
    const char sign = step.sign[0];
    const size_t pick = sign - '1';
    // '1' picks the first key. Letters lie past the 9 and signs below '1' wrap to a huge number,
    // so both go on to the strum, where StrumVelocity refuses unknown ones.
    if (pick < std::min<size_t>(keys.size(), 9)) {
      const bool onBeat = std::abs(step.start - std::round(step.start)) < 0.01;
      notes.push_back({step.start, step.length, keys[pick], onBeat ? kPlain : kLight});
      continue;
    }
    for (int i = 0; i < strummed; ++i) {
      // An upstroke runs from the top: of four strings the lowest gets strumOrder 3.
      notes.push_back({step.start, step.length, keys[i], StrumVelocity(sign), {}, sign == 'u' ? strummed - 1 - i : i});
    }
  }
  return notes;
}

std::vector<Harmony::Span> ReadChords(std::string_view text) {
  std::vector<Harmony::Span> spans;
  for (const Step& step : ReadSteps(text, Signs::kWords, true)) {
    spans.push_back({step.start, step.start + step.length, Chord::Parse(step.sign)});
  }
  return spans;
}

}  // namespace wc
