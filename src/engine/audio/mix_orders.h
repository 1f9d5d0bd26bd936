#pragma once

#include <array>
#include <cstdint>

#include "engine/audio/mixer_snapshot.h"

// All that passes between the main thread and the audio thread. Orders say how things shall be; a changed `serial`
// marks an event (start, stop), and a report with the same serial shows that it has happened.
namespace wc {

class AudioClip;

inline constexpr int kSourceVoices = 48;
inline constexpr int kOneShotVoices = 32;
inline constexpr int kVoices = kSourceVoices + kOneShotVoices;
inline constexpr int kCycles = 4;
inline constexpr int kNoCycle = -1;

struct VoiceOrder {
  const AudioClip* clip = nullptr;
  std::uint32_t serial = 0;
  float volume = 1;
  AudioBus bus = AudioBus::kEffects;
  int cycle = kNoCycle;
  bool starts = false;  // the event is a start, not a stop
  bool loops = false;
  bool isCued = false;
};

struct CycleOrder {
  std::uint32_t serial = 0;
  int frames = 1;
  bool starts = false;
};

struct TransitionOrder {
  std::uint32_t serial = 0;
  MixerSnapshot target;
  int frames = 0;
};

struct MixOrders {
  std::uint64_t edition = 0;
  std::array<VoiceOrder, kVoices> voices;
  std::array<CycleOrder, kCycles> cycles;
  TransitionOrder transition;
};

struct VoiceReport {
  std::uint32_t serial = 0;
  int position = 0;
  bool isPlaying = false;
};

struct MixReport {
  std::uint64_t edition = 0;  // no clip is in use that these orders do not name
  std::array<VoiceReport, kVoices> voices;
  std::array<std::uint32_t, kCycles> cycleSerials{};
};

}  // namespace wc
