#pragma once

#include <string>

namespace wc {

enum class PopupType {
  NONE = -1,
  SETTING,
  LANGUAGE,
  HELP,
  BASIC,
  MYBGM_SETTING,
  MYBGM_INGAME,
  MISSION_STAGE,
  MISSION_STAGE_ITEM,
  MISSION_DAILY,
  RESERVED_9,
  GOLDBOX_CLASSIC,
  PAUSE,
  CLASSIC_MODE_SELECT,
  RESULT,
  RESULT_STAGE,
  LASTCHANCE,
  STAGE_FAILED,
  RATE,
  DAILY_REWARD,
  MUSIC_SELECT,
  STORE_ITEM,
  RESERVED_21,
  EXIT,
  MUSIC_COLLECT,
  COLLECTION_PREVIEW,
  COLLECTION_GET,
  ENDING,
  RESERVED_27,
  GIFTBOX_RANDOM,
  GIFTBOX_RANDOM_GET,
  RESERVED_30,
  HARD_OPEN,
  HARD_LOCK,
  HARD_UNLOCK,
  JUNGLE_OPEN,
  JUNGLE_LOCK,
  STATUS,
  STATUS_ANIMAL,
  CLASSIC_MODE_CLEAR,
  DAILY_MISSION_COMPLETE,
  RESERVED_40,
  MISSION_STAGE_ITEM_SHELF,
};

inline constexpr int kPopupTypeCount = static_cast<int>(PopupType::MISSION_STAGE_ITEM_SHELF) + 1;

// The address of the kind's template, which is also the name of its instances. Empty for a kind that is never opened.
std::string PopupAddress(PopupType popup);

}  // namespace wc
