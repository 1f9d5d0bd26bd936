/*
 * Builds a score in one pass over its statements, each acting on what the earlier ones left
 * behind. Headings come first, a 'clip' line ends them, a 'voice' line opens a voice in the latest
 * clip, and any other line adds notes to the latest voice. The order matters: clips take their
 * tempo from the loop and chords, and notes are fitted to the chords and the voice's options as
 * they are read.
 */
#include "score/score_reader.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "score/notation.h"
#include "score/voice_options.h"

namespace wc {
namespace {

struct Statement {
  int line = 0;
  std::string keyword;
  std::string rest;
};

// A line that starts with a bar line continues the one before.
std::vector<Statement> ReadStatements(std::istream& text) {
  std::vector<Statement> statements;
  std::string line;
  for (int number = 1; std::getline(text, line); ++number) {
    // A comment needs a space before its '#', so that a '#' inside a word survives. The space put
    // in front lets a comment start in the first column too.
    line = (" " + line).substr(0, (" " + line).find(" #"));
    line.erase(0, line.find_first_not_of(' '));
    if (line.empty()) continue;
    // The bar line is kept, as it parts the bars for Split. The statement also keeps its first
    // line's number, which errors then report.
    if (line[0] == '|' && !statements.empty()) {
      statements.back().rest += line;
    } else {
      const size_t gap = std::min(line.find(' '), line.size());
      statements.push_back({number, line.substr(0, gap), line.substr(gap)});
    }
  }
  return statements;
}

std::vector<std::string> Words(const Statement& statement, size_t fewest, size_t most) {
  std::vector<std::string> words = Split(statement.rest, ' ');
  if (words.size() < fewest || words.size() > most) {
    throw ScoreError(fmt::format("wrong number of words after '{}'", statement.keyword));
  }
  return words;
}

double Number(const Statement& statement, double lowest, double highest) {
  return ParseNumber(Words(statement, 1, 1)[0], lowest, highest);
}

void ReadHeading(const Statement& statement, Score& score) {
  if (statement.keyword == "loop") {
    score.loopSeconds = Number(statement, 1, 120);
  } else if (statement.keyword == "loudness") {
    score.loudness = Number(statement, -60, -6);
  } else if (statement.keyword == "swing") {
    const auto words = Words(statement, 2, 2);
    // The first number is a note value: 8 makes a pair of 8 / 8 = 1 beat, 16 one of half a beat.
    score.swing = {2 * kBeatsPerBar / ParseNumber(words[0], 8, 16), ParseNumber(words[1], 0.5, 0.75)};
  } else if (statement.keyword == "scale") {
    for (const std::string& name : Words(statement, 1, 12)) score.harmony.scale.push_back(ParsePitchClass(name));
  } else if (statement.keyword == "chords") {
    score.harmony.spans = ReadChords(statement.rest);
  } else {
    throw ScoreError(fmt::format("'{}' does not belong before the first clip", statement.keyword));
  }
}

Clip ReadClip(const Statement& statement, const Score& score) {
  // Equal flags mean a loop without chords or chords without a loop. The check can be made here
  // because no heading is accepted after the first clip.
  if (score.loopSeconds.has_value() == score.harmony.spans.empty()) throw ScoreError("'loop' and 'chords' go together");
  const auto words = score.loopSeconds ? Words(statement, 1, 1) : Words(statement, 3, 3);
  if (words[0].starts_with('/') || words[0].find('.') != std::string::npos) {
    throw ScoreError(fmt::format("'{}' cannot name a clip", words[0]));
  }
  // A loop of 16 seconds with 32 beats of chords gets 0.5 seconds per beat. One-shots state theirs
  // in milliseconds instead.
  if (score.loopSeconds) return {.name = words[0], .secondsPerBeat = *score.loopSeconds / score.harmony.Beats()};
  return {.name = words[0],
          .secondsPerBeat = ParseNumber(words[1], 1, 1000) / 1000,
          .loudness = ParseNumber(words[2], -60, -6)};
}

Voice ReadVoice(const Statement& statement) {
  const auto words = Words(statement, 1, 32);
  Voice voice{.instrument = FindInstrument(words[0]), .line = statement.line};
  for (size_t i = 1; i < words.size(); ++i) SetOption(voice, words[i]);
  return voice;
}

std::vector<Note> ReadNotes(const Statement& statement, const Harmony& harmony, const Clip& clip) {
  if (clip.voices.empty()) throw ScoreError("notes need a voice");
  const Voice& voice = clip.voices.back();
  if (statement.keyword == "play") return ReadMelody(statement.rest, harmony.Beats());
  // Copies the notes of the voice before, which is complete by now. Bars that its own first and
  // last left out stay missing, and AddNotes then applies this voice's limits as well.
  if (statement.keyword == "double" && clip.voices.size() > 1) return clip.voices.end()[-2].notes;
  if (statement.keyword == "comp" && !harmony.spans.empty()) {
    return ReadPattern(statement.rest, harmony.Beats(), 4,
                       [&](double at) { return harmony.At(at).StackFrom(voice.from); });
  }
  if (const auto drum = FindDrum(statement.keyword); drum && voice.instrument.source == Source::kKit) {
    return ReadPattern(statement.rest, harmony.Beats(), 1, [&](double) { return std::vector{*drum}; });
  }
  throw ScoreError(fmt::format("this voice cannot play '{}'", statement.keyword));
}

// Each note is judged together with the next in the list, and the last with the first because the
// loop comes round; a lone note meets itself. A note at beat 5.5 is reported as bar 2, beat 2.5.
void CheckHarmony(const std::vector<Note>& notes, const Harmony& harmony) {
  for (size_t i = 0; i < notes.size(); ++i) {
    const std::string objection = harmony.Objection(notes[i], notes[(i + 1) % notes.size()]);
    if (objection.empty()) continue;
    throw ScoreError(fmt::format("the note in bar {} on beat {:.3g} {}", notes[i].Bar(),
                                 std::fmod(notes[i].start, kBeatsPerBar) + 1, objection));
  }
}

void AddNotes(const Statement& statement, Score& score) {
  // ReadNotes must run before voices.back() is taken below, since it refuses a clip without
  // voices.
  std::vector<Note> notes = ReadNotes(statement, score.harmony, score.clips.back());
  Voice& voice = score.clips.back().voices.back();
  // Notes outside the voice's bars go before the harmony check, so they can neither fail it nor
  // count as a neighbour.
  std::erase_if(notes, [&](const Note& note) { return note.Bar() < voice.first || note.Bar() > voice.last; });
  if (score.loopSeconds && voice.instrument.HasPitch()) CheckHarmony(notes, score.harmony);
  // Appending lets several lines sound together in one voice, so its notes are not sorted by start
  // across lines.
  voice.notes.insert(voice.notes.end(), notes.begin(), notes.end());
}

void Read(const Statement& statement, Score& score) {
  if (statement.keyword == "clip") {
    score.clips.push_back(ReadClip(statement, score));
  } else if (score.clips.empty()) {
    ReadHeading(statement, score);
  } else if (statement.keyword == "voice") {
    score.clips.back().voices.push_back(ReadVoice(statement));
  } else {
    AddNotes(statement, score);
  }
}

}  // namespace

Score ReadScore(std::istream& text) {
  Score score;
  for (const Statement& statement : ReadStatements(text)) {
    try {
      Read(statement, score);
    } catch (const ScoreError& error) {
      throw ScoreError(fmt::format("line {}: {}", statement.line, error.what()));
    }
  }
  return score;
}

}  // namespace wc
