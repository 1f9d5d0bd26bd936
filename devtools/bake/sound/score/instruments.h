#pragma once

#include <optional>
#include <string_view>

namespace wc {

// The first three come from the sound font; the others are the baker's own oscillators.
enum class Source { kPitched, kUnpitched, kKit, kSine, kPulse, kWind, kThroat };

struct Instrument {
  Source source = Source::kPitched;
  int bank = 0;
  int program = 0;
  int lag = 0;  // milliseconds that a note takes to speak; in a loop it is played that much early

  bool operator==(const Instrument&) const = default;

  // Semitones that bring the key into tune.
  double RetuningAt(int key) const;

  bool IsSampled() const { return source <= Source::kKit; }
  bool HasPitch() const { return source != Source::kUnpitched && source != Source::kKit && source != Source::kWind; }
};

// Throws ScoreError for an unknown name.
Instrument FindInstrument(std::string_view name);

// The key of a kit that plays the named drum.
std::optional<int> FindDrum(std::string_view name);

}  // namespace wc
