#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "score/harmony.h"
#include "score/instruments.h"

// A score as it is read from its text; docs/scores.md describes the format.
namespace wc {

inline constexpr int kBeatsPerBar = 4;

// Times are in beats as written, before swing. In a one-shot a beat is one step.
struct Note {
  double start = 0;
  double length = 0;
  int key = 0;  // MIDI numbering: c4 is 60
  int velocity = 0;
  std::vector<int> glide;  // keys that the pitch passes through after `key`, evenly over the note
  int strumOrder = 0;      // how many strings of its chord are struck before it
  bool staccato = false;
  bool scoop = false;
  bool swell = false;

  double End() const { return start + length; }
  int Bar() const { return static_cast<int>(start) / kBeatsPerBar + 1; }
};

// One instrument, its notes and its place in the mix. Each number is the option of the same name.
struct Voice {
  Instrument instrument;
  std::vector<Note> notes;
  int line = 0;

  double level = 0;    // loudness beside the other voices, in LU
  double pan = 0;      // -1 left to 1 right
  double room = 0.2;   // strength of the reverberation, as a share of the direct sound
  double echo = 0;     // strength of the first echo
  double lowcut = 30;  // Hz
  double highcut = 14000;
  double gate = 0.9;  // share of its written length for which a note is held
  double strum = 0;   // milliseconds between the notes of a chord
  double octave = 0;
  double vibrato = 0;  // semitones
  double rate = 5.5;   // of vibrato and tremolo, in Hz
  double first = 1;    // the first and last bar that it plays
  double last = 999;
  int from = 60;  // a pattern's chords are stacked upwards from this key

  // Oscillators only.
  double attack = 0.004;  // seconds
  double decay = 1000;    // seconds to fall to a third
  double tremolo = 0;
  double breath = 0;  // share of noise in a throat
  double size = 1;    // of a throat: 1 is a grown person's
  std::string vowels = "a";
};

// One baked file.
struct Clip {
  std::string name;
  std::vector<Voice> voices;
  double secondsPerBeat = 0;
  double loudness = -20;  // LUFS; one-shots only
};

struct Swing {
  double pair = 1;     // beats taken by a long and a short note
  double share = 0.5;  // of the long one

  double Apply(double beat) const;
};

// Either a loop, whose clips are layers that play together, or a collection of one-shots.
struct Score {
  std::optional<double> loopSeconds;
  double loudness = -18;  // LUFS of all a loop's layers together
  Swing swing;
  Harmony harmony;
  std::vector<Clip> clips;
};

// A mistake in a score; the message is written for its author.
struct ScoreError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace wc
