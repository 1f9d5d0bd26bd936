#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/core.h>

#include <sstream>

#include "render/performance.h"
#include "render/treatments.h"
#include "score/score_reader.h"

namespace wc {
namespace {

// Two bars of one second a beat; whatever follows is on line 6.
Score ReadLoop(const std::string& rest, const std::string& instrument = "piano from=g3") {
  std::istringstream text("loop 8\nscale C D E F G A B\nchords C | F E7\nclip tune\nvoice " + instrument + "\n" + rest);
  return ReadScore(text);
}

// Each note as key@start+length, in beats.
std::string Written(const Score& score) {
  std::string text;
  for (const Note& note : score.clips[0].voices[0].notes) {
    text += fmt::format("{}{}@{:.3g}+{:.3g}", text.empty() ? "" : " ", note.key, note.start, note.length);
  }
  return text;
}

TEST(Score, ReadsItsNotation) {
  const struct {
    const char* name;
    const char* line;
    const char* notes;
  } kCases[] = {
      {"a short line repeats", "play c4 - . d4", "60@0+2 62@3+1 60@4+2 62@7+1"},
      {"a hold crosses the bar line", "play ... c4\n | - . g#4 .  # a remark", "60@3+2 68@6+1"},
      {"each bar has its own steps", "play c4+e4 | ... f4 -- ... ...", "60@0+4 64@0+4 65@5+1"},
      {"a passing note may leave the scale", "play eb4 e4 . . | .", "63@0+1 64@1+1"},
      {"picks follow the chords", "comp 1.3. | %", "55@0+1 64@2+1 57@4+1 62@6+1"},
      {"a held strum anticipates", "comp .......x | -...", "57@3.5+1.5 60@3.5+1.5 65@3.5+1.5 69@3.5+1.5"},
  };
  for (const auto& c : kCases) EXPECT_EQ(Written(ReadLoop(c.line)), c.notes) << c.name;
}

TEST(Score, SaysWhereAMistakeIs) {
  const struct {
    const char* line;
    const char* message;
  } kCases[] = {
      {"play c4 d4 e4", "bar 1 has 3 steps"},
      {"play c4 | c4 | c4", "3 bars do not fill a loop of 2"},
      {"play - c4", "cannot start with a hold"},
      {"play h4", "'h4' does not start with a note's name"},
      {"play c", "needs an octave"},
      {"play . | . g#4 . .", "bar 2 on beat 2 is in neither the scale nor the chord"},
      {"play f4 | .", "bar 1 on beat 1 is held a semitone above the chord"},
      {"comp xq", "unknown sign 'q'"},
      {"kick x", "cannot play 'kick'"},
      {"voice kazoo", "unknown instrument"},
      {"voice piano pan=2", "not a number from -1 to 1"},
      {"clip ../outside", "cannot name a clip"},
  };
  for (const auto& c : kCases) {
    EXPECT_THAT([&] { ReadLoop(c.line); }, testing::ThrowsMessage<ScoreError>(
                                               AllOf(testing::StartsWith("line 6: "), testing::HasSubstr(c.message))))
        << c.line;
  }
}

TEST(Score, SwingDelaysOnlyTheOffBeat) {
  const Score score = ReadLoop("play c4 c4 c4 ..... | .", "piano gate=1");
  const std::vector<PlayedNote> notes = Perform(score.clips[0].voices[0], {.pair = 1, .share = 0.6}, 2);
  ASSERT_EQ(notes.size(), 3u);
  EXPECT_NEAR(notes[1].start, 1.2, 1e-9);
  EXPECT_NEAR(notes[1].length, 0.8, 1e-9);
  EXPECT_NEAR(notes[2].start, 2, 1e-9);
}

TEST(Score, ATailRingsOnIntoTheStartOfItsLoop) {
  Audio audio{{1, -1, 2, -2, 3, -3, 40, -40}};
  FoldIntoLoop(audio, 3, 1);
  EXPECT_THAT(audio.samples, testing::ElementsAre(2, -2, 3, -3, 41, -41));
}

}  // namespace
}  // namespace wc
