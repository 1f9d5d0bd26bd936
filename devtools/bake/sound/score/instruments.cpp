/*
 * Holds the names that a score can use for instruments and drums, and the corrections for samples
 * that are out of tune. FindInstrument turns a name into the source and preset that the sampler or
 * the oscillators play. RetuningAt is asked once for each note, when Perform lays it out, and its
 * result becomes part of the note's bend. The tables are constant and their keys point to string
 * literals, so nothing here changes or has to be freed while the program runs.
 */
#include "score/instruments.h"

#include <fmt/core.h>

#include <map>

#include "score/score.h"

namespace wc {
namespace {

// After the source come the bank, the program and, for some, the lag in milliseconds by which a
// loop's voice is moved ahead to make up for a slow start. The bank tells variants apart: ukulele
// and nylon_guitar share program 24 but sit in banks 8 and 0. A preset that the sound font lacks
// is noticed only when a voice selects it, and Sampler then throws. The last four are synthesized,
// so they name a source and no preset. The map is filled at startup, so no other file's static
// initializer may rely on it.
const std::map<std::string_view, Instrument> kInstruments = {
    {"piano", {Source::kPitched, 0, 0}},
    {"honky_tonk", {Source::kPitched, 0, 3}},
    {"rhodes", {Source::kPitched, 0, 4}},
    {"electric_piano", {Source::kPitched, 0, 5}},
    {"clavinet", {Source::kPitched, 0, 7}},
    {"celesta", {Source::kPitched, 0, 8}},
    {"glockenspiel", {Source::kPitched, 0, 9}},
    {"music_box", {Source::kPitched, 0, 10}},
    {"vibraphone", {Source::kPitched, 0, 11}},
    {"marimba", {Source::kPitched, 0, 12}},
    {"xylophone", {Source::kPitched, 0, 13}},
    {"tubular_bells", {Source::kPitched, 0, 14}},
    {"dulcimer", {Source::kPitched, 0, 15}},
    {"organ", {Source::kPitched, 0, 16}},
    {"jazz_organ", {Source::kPitched, 0, 17}},
    {"accordion", {Source::kPitched, 0, 21, 15}},
    {"harmonica", {Source::kPitched, 0, 22, 10}},
    {"nylon_guitar", {Source::kPitched, 0, 24}},
    {"steel_guitar", {Source::kPitched, 0, 25}},
    {"jazz_guitar", {Source::kPitched, 0, 26}},
    {"clean_guitar", {Source::kPitched, 0, 27}},
    {"muted_guitar", {Source::kPitched, 0, 28}},
    {"upright_bass", {Source::kPitched, 0, 32}},
    {"finger_bass", {Source::kPitched, 0, 33}},
    {"fretless_bass", {Source::kPitched, 0, 35}},
    {"slap_bass", {Source::kPitched, 0, 36}},
    {"synth_bass", {Source::kPitched, 0, 38}},
    {"violin", {Source::kPitched, 0, 40, 25}},
    {"cello", {Source::kPitched, 0, 42, 45}},
    {"tremolo_strings", {Source::kPitched, 0, 44}},
    {"pizzicato", {Source::kPitched, 0, 45}},
    {"harp", {Source::kPitched, 0, 46}},
    {"timpani", {Source::kPitched, 0, 47}},
    {"strings", {Source::kPitched, 0, 48, 25}},
    {"slow_strings", {Source::kPitched, 0, 49, 80}},
    {"synth_strings", {Source::kPitched, 0, 50, 15}},
    {"choir", {Source::kPitched, 0, 52, 50}},
    {"oohs", {Source::kPitched, 0, 53, 20}},
    {"synth_voice", {Source::kPitched, 0, 54, 25}},
    {"trumpet", {Source::kPitched, 0, 56}},
    {"trombone", {Source::kPitched, 0, 57, 15}},
    {"tuba", {Source::kPitched, 0, 58, 15}},
    {"muted_trumpet", {Source::kPitched, 0, 59}},
    {"horns", {Source::kPitched, 0, 60, 10}},
    {"brass", {Source::kPitched, 0, 61, 8}},
    {"synth_brass", {Source::kPitched, 0, 62}},
    {"alto_sax", {Source::kPitched, 0, 65, 8}},
    {"tenor_sax", {Source::kPitched, 0, 66, 8}},
    {"baritone_sax", {Source::kPitched, 0, 67}},
    {"oboe", {Source::kPitched, 0, 68, 10}},
    {"english_horn", {Source::kPitched, 0, 69}},
    {"bassoon", {Source::kPitched, 0, 70}},
    {"clarinet", {Source::kPitched, 0, 71, 10}},
    {"piccolo", {Source::kPitched, 0, 72}},
    {"flute", {Source::kPitched, 0, 73, 20}},
    {"pan_flute", {Source::kPitched, 0, 75, 10}},
    {"shakuhachi", {Source::kPitched, 0, 77, 15}},
    {"whistle", {Source::kPitched, 0, 78, 15}},
    {"ocarina", {Source::kPitched, 0, 79}},
    {"square_lead", {Source::kPitched, 0, 80}},
    {"saw_lead", {Source::kPitched, 0, 81}},
    {"warm_pad", {Source::kPitched, 0, 89, 120}},
    {"polysynth", {Source::kPitched, 0, 90}},
    {"sitar", {Source::kPitched, 0, 104}},
    {"banjo", {Source::kPitched, 0, 105}},
    {"shamisen", {Source::kPitched, 0, 106}},
    {"koto", {Source::kPitched, 0, 107}},
    {"kalimba", {Source::kPitched, 0, 108}},
    {"fiddle", {Source::kPitched, 0, 110, 25}},
    {"steel_drums", {Source::kPitched, 0, 114}},
    {"ukulele", {Source::kPitched, 8, 24}},
    {"slide_guitar", {Source::kPitched, 8, 26}},
    {"mandolin", {Source::kPitched, 16, 25}},
    {"woodblock", {Source::kUnpitched, 0, 115}},
    {"taiko", {Source::kUnpitched, 0, 116}},
    {"applause", {Source::kUnpitched, 0, 126}},
    {"kit", {Source::kKit, 128, 0}},
    {"room_kit", {Source::kKit, 128, 8}},
    {"machine_kit", {Source::kKit, 128, 25}},
    {"jazz_kit", {Source::kKit, 128, 32}},
    {"brush_kit", {Source::kKit, 128, 40}},
    {"sine", {Source::kSine}},
    {"pulse", {Source::kPulse}},
    {"wind", {Source::kWind}},
    {"throat", {Source::kThroat}},
};

// The numbers are MIDI keys: in a kit the key picks the drum, not a pitch. They follow the General
// MIDI percussion layout, which is why one table serves all the kits above.
const std::map<std::string_view, int> kDrums = {
    {"kick", 36},        {"stick", 37},      {"snare", 38},      {"clap", 39},         {"swirl", 40},
    {"floor_tom", 43},   {"hat", 42},        {"pedal_hat", 44},  {"low_tom", 45},      {"open_hat", 46},
    {"mid_tom", 47},     {"crash", 49},      {"high_tom", 50},   {"ride", 51},         {"china", 52},
    {"tambourine", 54},  {"splash", 55},     {"cowbell", 56},    {"high_bongo", 60},   {"low_bongo", 61},
    {"muted_conga", 62}, {"high_conga", 63}, {"low_conga", 64},  {"high_timbale", 65}, {"low_timbale", 66},
    {"high_agogo", 67},  {"low_agogo", 68},  {"cabasa", 69},     {"maracas", 70},      {"short_guiro", 73},
    {"long_guiro", 74},  {"claves", 75},     {"high_block", 76}, {"low_block", 77},    {"muted_triangle", 80},
    {"triangle", 81},    {"shaker", 82},     {"jingles", 83},    {"bell_tree", 84},    {"castanets", 85},
    {"muted_surdo", 86}, {"surdo", 87},
};

// Samples of the sound font that were measured out of tune.
struct Retuning {
  // Must be a name from kInstruments. RetuningAt looks it up for a key in range, and a misspelt
  // one would throw ScoreError in the middle of a bake.
  std::string_view instrument;
  // Both ends belong to the range, so 84 to 84 is a single key and 0 to 127 covers them all.
  int lowestKey;
  int highestKey;
  // Hundredths of a semitone to add when playing: positive for a sample that sounds flat, negative
  // for one that sounds sharp.
  int cents;
};
// An instrument may have several rows, as the fiddle does. Their ranges should not overlap,
// because the first row that fits wins.
constexpr Retuning kRetunings[] = {
    {"upright_bass", 42, 46, 18}, {"pizzicato", 67, 69, -15},    {"bassoon", 56, 58, 14}, {"cello", 56, 57, 14},
    {"choir", 73, 75, 19},        {"fiddle", 78, 83, 17},        {"fiddle", 84, 84, -18}, {"strings", 53, 53, 25},
    {"whistle", 0, 127, -9},      {"synth_strings", 0, 127, 10},
};

}  // namespace

// Takes the key that is really struck, after the voice's octave shift, since that decides which
// sample sounds. The result is in semitones: key 44 on upright_bass gives 18 / 100 = 0.18, and key
// 84 on fiddle gives -0.18. A later glide does not change it.
double Instrument::RetuningAt(int key) const {
  for (const Retuning& retuning : kRetunings) {
    // The rows hold names, so each is resolved and compared with this instrument as a whole. The
    // key is tested first, which spares the lookup for rows that cannot apply.
    if (key >= retuning.lowestKey && key <= retuning.highestKey && FindInstrument(retuning.instrument) == *this) {
      return retuning.cents / 100.0;
    }
  }
  return 0;
}

// Returns a copy, so a caller may change its instrument without touching the table. An unknown
// name ends the bake with a message that quotes it.
Instrument FindInstrument(std::string_view name) {
  const auto found = kInstruments.find(name);
  if (found == kInstruments.end()) throw ScoreError(fmt::format("unknown instrument '{}'", name));
  return found->second;
}

// Unlike FindInstrument it does not throw, so the caller decides what an unknown name means.
std::optional<int> FindDrum(std::string_view name) {
  const auto found = kDrums.find(name);
  if (found == kDrums.end()) return std::nullopt;
  return found->second;
}

}  // namespace wc
