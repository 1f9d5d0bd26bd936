/*
 * Compares sound by clip name: one side asks the mixer what is audible on a bus, the other builds
 * the names a test expects. Both are multisets, so order does not matter but a clip sounding twice
 * counts twice.
 */
#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "board/rules/stage/stage_json.h"
#include "engine/audio/mixer.h"
#include "engine/device.h"
#include "support/player/board_play.h"

namespace wc {

using Clips = std::multiset<std::string>;

inline Clips Heard(AudioBus bus = AudioBus::kMusic) {
  const std::vector<std::string> keys = Device::Get().mixer().AudibleClips(bus);
  return {keys.begin(), keys.end()};
}

inline Clips Layers(char song, const std::set<int>& values) {
  Clips clips;
  for (const int value : values) clips.insert(fmt::format("{}/{}.wav", song, value));
  return clips;
}

inline const Clips kMenuTrack{"menu/main.wav"};

inline PlayerOptions WithSong(int set) {
  return {.prepare = [set] { Settings().SetInt("SELECTED_BEAT", set); }};
}

// A stage of that picture and song.
inline std::string StageWithSong(std::string_view picture, int set) {
  StageData stage = DrawStage(picture);
  stage.musicNumber = set;
  return WriteStageCompact(stage);
}

// A cutoff equal to kOpenCutoff counts as open; a lower one is muffled.
inline bool IsMuffled() { return Device::Get().mixer().snapshot().cutoffHertz < MixerSnapshot::kOpenCutoff; }

}  // namespace wc
