/*
 * Numbers the sound effects, names the clip of each and describes a request to play one. The enum
 * and the name table are two lists in the same order, so a sound must be added or removed at the
 * same place in both.
 */
#pragma once

#include <iterator>

namespace wc {

// Sound effects. An id is the index of its clip; NONE has no clip.
enum class SFX {
  // The LEADER and NOTMOVE runs have 12 entries each, by rising block value, so LEADER_8 is 2 and
  // NOTMOVE_8 is 14. A new entry shifts every id after it.
  LEADER_2,
  LEADER_4,
  LEADER_8,
  LEADER_16,
  LEADER_32,
  LEADER_64,
  LEADER_128,
  LEADER_256,
  LEADER_512,
  LEADER_1024,
  LEADER_2048,
  LEADER_4096,
  NOTMOVE_2,
  NOTMOVE_4,
  NOTMOVE_8,
  NOTMOVE_16,
  NOTMOVE_32,
  NOTMOVE_64,
  NOTMOVE_128,
  NOTMOVE_256,
  NOTMOVE_512,
  NOTMOVE_1024,
  NOTMOVE_2048,
  NOTMOVE_4096,
  MOVE_SOUND,
  BUTTON_SOUND,
  BUY_SOUND,
  COIN_SOUND,
  GIFT_SOUND,
  RESULT_SOUND,
  REAL_MOVE_SOUND,
  REWARDCLICK,
  BOMB,
  TIMEBOMB,
  HIGHNUMBER,
  MISSION_COMPLETE,
  MERGE,
  REMOVE_TIMEBOMB_FLAG,
  GET_STAR,
  MISSION_FLY,
  REMOVE_LEAF,
  REMOVE_TILE,
  TICK_TIMEBOMB,
  GAMEOVER,
  BONUSTIME,
  STACK_STAR,
  ADD_SCORE_BONUS,
  RANDOMBOX_OPEN,
  // Must stay last, since its value, 48, is taken as the number of clips.
  NONE,
};
inline constexpr int kSfxClipCount = static_cast<int>(SFX::NONE);
// The names of their clips, by id: "sfx/{name}.wav".
inline constexpr const char* kSfxNames[]{
    "LEADER_2",
    "LEADER_4",
    "LEADER_8",
    "LEADER_16",
    "LEADER_32",
    "LEADER_64",
    "LEADER_128",
    "LEADER_256",
    "LEADER_512",
    "LEADER_1024",
    "LEADER_2048",
    "LEADER_4096",
    "NOTMOVE_2",
    "NOTMOVE_4",
    "NOTMOVE_8",
    "NOTMOVE_16",
    "NOTMOVE_32",
    "NOTMOVE_64",
    "NOTMOVE_128",
    "NOTMOVE_256",
    "NOTMOVE_512",
    "NOTMOVE_1024",
    "NOTMOVE_2048",
    "NOTMOVE_4096",
    "MOVE_SOUND",
    "BUTTON_SOUND",
    "BUY_SOUND",
    "COIN_SOUND",
    "GIFT_SOUND",
    "RESULT_SOUND",
    "REAL_MOVE_SOUND",
    "REWARDCLICK",
    "BOMB",
    "TIMEBOMB",
    "HIGHNUMBER",
    "MISSION_COMPLETE",
    "MERGE",
    "REMOVE_TIMEBOMB_FLAG",
    "GET_STAR",
    "MISSION_FLY",
    "REMOVE_LEAF",
    "REMOVE_TILE",
    "TICK_TIMEBOMB",
    "GAMEOVER",
    "BONUSTIME",
    "STACK_STAR",
    "ADD_SCORE_BONUS",
    "RANDOMBOX_OPEN",
};
// Catches a missing or an extra name, but not two names in the wrong order.
static_assert(std::size(kSfxNames) == kSfxClipCount);

// A request to play a sound effect.
struct SFXPlayData {
  SFX sfx = SFX::NONE;
  bool cannotDuplicate = false;  // plays at most once in a frame

  // The flag counts too, so two requests for one sound differ if only one of them may not repeat.
  bool operator==(const SFXPlayData&) const = default;
};

}  // namespace wc
