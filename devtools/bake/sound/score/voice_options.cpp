/*
 * Parses the "name=value" options of a voice and writes them into its fields. Numeric options go
 * through a table that pairs a field with its permitted range, so a new one needs just a row
 * there; `from` and `vowels` have their own branches in SetOption.
 */
#include "score/voice_options.h"

#include <fmt/core.h>

#include <charconv>
#include <map>

namespace wc {
namespace {

struct NumberOption {
  double Voice::*field;
  double lowest;
  double highest;
};

const std::map<std::string_view, NumberOption> kNumberOptions = {
    {"level", {&Voice::level, -40, 10}},     {"pan", {&Voice::pan, -1, 1}},
    {"room", {&Voice::room, 0, 2}},          {"echo", {&Voice::echo, 0, 0.6}},
    {"lowcut", {&Voice::lowcut, 20, 16000}}, {"highcut", {&Voice::highcut, 100, 20000}},
    {"gate", {&Voice::gate, 0.1, 16}},       {"strum", {&Voice::strum, 0, 200}},
    {"octave", {&Voice::octave, -2, 2}},     {"vibrato", {&Voice::vibrato, 0, 6}},
    {"rate", {&Voice::rate, 0.1, 100}},      {"first", {&Voice::first, 1, 999}},
    {"last", {&Voice::last, 1, 999}},        {"attack", {&Voice::attack, 0.0005, 4}},
    {"decay", {&Voice::decay, 0.001, 1000}}, {"tremolo", {&Voice::tremolo, 0, 1}},
    {"breath", {&Voice::breath, 0, 1}},      {"size", {&Voice::size, 0.4, 3}},
};

}  // namespace

double ParseNumber(std::string_view text, double lowest, double highest) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number, so "3x" fails, as does an empty one. The range test is
  // written as a negated "inside" because NaN fails both comparisons and would slip through "below
  // or above".
  if (error != std::errc() || end != text.data() + text.size() || !(value >= lowest && value <= highest)) {
    throw ScoreError(fmt::format("'{}' is not a number from {} to {}", text, lowest, highest));
  }
  return value;
}

void SetOption(Voice& voice, std::string_view option) {
  const std::string_view name = option.substr(0, option.find('='));
  // Without a '=' the value is empty, which ParseNumber refuses; min keeps substr within the text.
  const std::string_view value = option.substr(std::min(name.size() + 1, option.size()));
  if (const auto number = kNumberOptions.find(name); number != kNumberOptions.end()) {
    voice.*number->second.field = ParseNumber(value, number->second.lowest, number->second.highest);
  } else if (name == "from") {
    voice.from = ParseKey(value);
  } else if (name == "vowels" && !value.empty() && value.find_first_not_of("aeioum") == value.npos) {
    voice.vowels = value;
  } else {
    throw ScoreError(fmt::format("unknown option '{}'", option));
  }
}

}  // namespace wc
