/*
 * Drives FluidSynth offline, one block of 64 frames at a time. Play selects the preset, then
 * before each block updates the held notes, releases those that are over and strikes those that
 * are due. The rendered frames serve as the clock, so notes begin and end on block borders, about
 * 1.5 ms apart. Direct sound and reverberation are kept apart so that the mix can weigh them
 * later.
 */
#include "render/sampler.h"

#include <fluidsynth.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace wc {
namespace {

constexpr int kBlock = 64;  // the synthesizer's own step
constexpr int kChannels = 32;
constexpr int kBendRange = 24;
constexpr int kExpressionControl = 11;
constexpr double kLongestTail = 4;
// About -94 dBFS.
constexpr float kInaudible = 2e-5f;

fluid_synth_t* NewSynth(fluid_settings_t* settings) {
  fluid_settings_setnum(settings, "synth.sample-rate", kBakedRate);
  fluid_settings_setnum(settings, "synth.gain", 1);
  fluid_settings_setint(settings, "synth.midi-channels", kChannels);
  fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
  fluid_settings_setint(settings, "synth.lock-memory", 0);
  fluid_settings_setint(settings, "synth.chorus.active", 0);
  fluid_settings_setnum(settings, "synth.reverb.room-size", 0.6);
  fluid_settings_setnum(settings, "synth.reverb.damp", 0.4);
  fluid_settings_setnum(settings, "synth.reverb.width", 1);
  return new_fluid_synth(settings);
}

}  // namespace

// The synthesizer uses the settings, so settings_ has to be declared before synth_: it is then
// built first and destroyed last.
Sampler::Sampler(const std::filesystem::path& soundFont)
    : settings_(new_fluid_settings(), delete_fluid_settings), synth_(NewSynth(settings_.get()), delete_fluid_synth) {
  font_ = fluid_synth_sfload(synth_.get(), soundFont.c_str(), 0);
  if (font_ == FLUID_FAILED) throw std::runtime_error(fmt::format("cannot read {}", soundFont.string()));
}

Sampler::Take Sampler::Play(const Instrument& instrument, const std::vector<PlayedNote>& notes) {
  Select(instrument);
  // Each note bends on a channel of its own; a kit stays on one, where a closed hi-hat can choke an open one.
  const size_t channels = instrument.source == Source::kKit ? 1 : kChannels;
  Take take;
  std::vector<size_t> held;
  double lastHeld = 0;
  for (size_t next = 0;;) {
    const double time = static_cast<double>(take.direct.Frames()) / kBakedRate;
    // Releases come before new strikes; otherwise a note that repeats a key on the same channel
    // could be cut off by the release of the one before. Released notes leave the list and keep
    // their last bend.
    std::erase_if(held, [&](size_t i) {
      Shape(i % channels, notes[i], time);
      const bool over = time >= notes[i].start + notes[i].length;
      if (over) fluid_synth_noteoff(synth_.get(), i % channels, notes[i].key);
      return over;
    });
    for (; next < notes.size() && notes[next].start <= time; ++next) {
      Shape(next % channels, notes[next], time);
      fluid_synth_noteon(synth_.get(), next % channels, notes[next].key, notes[next].velocity);
      held.push_back(next);
    }
    // Moves on while notes sound or are still to come, so a rest inside the voice does not end the
    // take.
    if (!held.empty() || next < notes.size()) lastHeld = time;
    const float peak = RenderBlock(take);
    // After the last note a quiet block ends the take once 0.1 s has passed; a tail that stays
    // audible is cut after 4 s.
    if (time > lastHeld + (peak < kInaudible ? 0.1 : kLongestTail)) return take;
  }
}

void Sampler::Select(const Instrument& instrument) {
  fluid_synth_all_sounds_off(synth_.get(), -1);
  // Renders the old tail into a take that is thrown away, so that the reverberation of the
  // previous voice does not leak into this one.
  Take leftovers;
  while (RenderBlock(leftovers) >= kInaudible) continue;
  for (int channel = 0; channel < kChannels; ++channel) {
    if (fluid_synth_program_select(synth_.get(), channel, font_, instrument.bank, instrument.program) != FLUID_OK) {
      throw std::runtime_error(fmt::format("the sound font lacks preset {}:{}", instrument.bank, instrument.program));
    }
    // Shape divides by the same range, so both must change together.
    fluid_synth_pitch_wheel_sens(synth_.get(), channel, kBendRange);
    fluid_synth_set_gen(synth_.get(), channel, GEN_REVERBSEND, 300);
  }
}

void Sampler::Shape(int channel, const PlayedNote& note, double time) {
  // The wheel rests at 8192. A bend of 12 semitones gives 8192 * 1.5 = 12288; a full 24 up would
  // be 16384, one past the top, so the value is clamped when sent.
  const int wheel = static_cast<int>(std::lround(8192 * (1 + note.BendAt(time - note.start) / kBendRange)));
  const int expression = static_cast<int>(127 * note.ExpressionAt(time - note.start));
  // Every message makes the synthesizer work out its voices anew, so only changes are sent.
  int current = 0;
  fluid_synth_get_pitch_bend(synth_.get(), channel, &current);
  if (current != wheel) fluid_synth_pitch_bend(synth_.get(), channel, std::clamp(wheel, 0, 16383));
  fluid_synth_get_cc(synth_.get(), channel, kExpressionControl, &current);
  if (current != expression) fluid_synth_cc(synth_.get(), channel, kExpressionControl, expression);
}

float Sampler::RenderBlock(Take& take) {
  // fluid_synth_process adds to what the buffers hold, so they must start at zero.
  std::array<std::array<float, kBlock>, 4> blocks{};
  float* direct[] = {blocks[0].data(), blocks[1].data()};
  float* effects[] = {blocks[2].data(), blocks[3].data()};
  fluid_synth_process(synth_.get(), kBlock, 2, effects, 2, direct);
  float peak = 0;
  for (int i = 0; i < kBlock; ++i) {
    for (int side = 0; side < 2; ++side) {
      take.direct.samples.push_back(direct[side][i]);
      take.reverberation.samples.push_back(effects[side][i]);
      peak = std::max({peak, std::abs(direct[side][i]), std::abs(effects[side][i])});
    }
  }
  return peak;
}

}  // namespace wc
