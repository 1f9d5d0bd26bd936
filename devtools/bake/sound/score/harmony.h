#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wc {

struct Note;

// "c4", "f#2" or "bb5" as a MIDI key. Like the two below, it throws ScoreError on anything else.
int ParseKey(std::string_view text);

// "C", "F#" or "Bb" as semitones above C.
int ParsePitchClass(std::string_view text);

struct Chord {
  std::vector<int> tones;  // pitch classes, the root first

  // "C", "F#m7", "Bbmaj7".
  static Chord Parse(std::string_view text);

  bool Has(int key) const;

  // The chord's keys upwards from `lowest`, over four octaves. Stacking every chord of a progression from the same
  // key gives the inversions that move least. A chord of five tones leaves its root to the bass.
  std::vector<int> StackFrom(int lowest) const;
};

// What all the layers of a loop agree on, so that any of them sound well together.
struct Harmony {
  struct Span {
    double start = 0;
    double end = 0;
    Chord chord;
  };

  std::vector<int> scale;   // pitch classes
  std::vector<Span> spans;  // in order and without gaps

  double Beats() const { return spans.empty() ? 0 : spans.back().end; }
  const Chord& At(double beat) const;

  // Why the note is wrong, or empty. A note belongs to the scale or its chord, unless it is short and steps by a
  // semitone to `next`; and one that is held for a beat does not lie a semitone above a tone of the chord.
  std::string Objection(const Note& note, const Note& next) const;
};

}  // namespace wc
