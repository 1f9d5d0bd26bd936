#pragma once

namespace wc {

// The one modal state of the main scene. A control acts only in the state it expects.
enum class MENU_STATE {
  NONE,
  MENU,  // the settings or the choice of a classic board
  STATS,
  STATS_DESC,
  CONTINUE,
  FAILED,
  RESULT,
  DAILY_REWARD,
  RESERVED_8,
  RATE,
  LANGUAGE,
  EXIT,
  RESERVED_12,
  ITEMSTORE,
  COLLECT,
  BEAT_SELECT,
  MYBGM_INGAME,
  CUSTOMER,
  CHANGESCENE,
  LEADERBOARD,
  ACHIVEMENT,
  DAILY_MISSION,
  COLLECT_INFO,
  HELP,
  ACTION,  // added moves are being counted up
  RESERVED_25,
  ALERT,  // the notice that a theme is locked
};

}  // namespace wc
