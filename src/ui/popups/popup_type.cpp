/*
 * Turns a kind of popup into the address of its template through a table that is built on the
 * first call and kept.
 */
#include "ui/popups/popup_type.h"

#include <map>

namespace wc {

std::string PopupAddress(PopupType popup) {
  using enum PopupType;
  // Rows are found by kind, not by position, so their order is free and kinds may be left out:
  // NONE, the RESERVED_ ones and MISSION_STAGE_ITEM have no row. The address of STATUS is also
  // written out in popup_registry.cpp, where closing a popup restores the menu state, so the two
  // must change together.
  static const std::map<PopupType, std::string> kAddresses{
      {SETTING, "setting_popup"},
      {LANGUAGE, "language_popup"},
      {HELP, "help_popup"},
      {BASIC, "message_popup"},
      {MYBGM_SETTING, "menu_music_popup"},
      {MYBGM_INGAME, "snapshot_popup"},
      {MISSION_STAGE, "goal_card"},
      {MISSION_DAILY, "missions_popup"},
      {GOLDBOX_CLASSIC, "gold_box_popup"},
      {PAUSE, "pause_popup"},
      {CLASSIC_MODE_SELECT, "board_size_popup"},
      {RESULT, "result_popup"},
      {RESULT_STAGE, "clear_popup"},
      {LASTCHANCE, "chance_popup"},
      {STAGE_FAILED, "failed_popup"},
      {RATE, "rate_popup"},
      {DAILY_REWARD, "daily_reward_popup"},
      {MUSIC_SELECT, "music_popup"},
      {STORE_ITEM, "item_buy_popup"},
      {EXIT, "exit_popup"},
      {MUSIC_COLLECT, "collection_popup"},
      {COLLECTION_PREVIEW, "collection_preview_popup"},
      {COLLECTION_GET, "collection_get_popup"},
      {ENDING, "ending_popup"},
      {GIFTBOX_RANDOM, "random_box_popup"},
      {GIFTBOX_RANDOM_GET, "prize_popup"},
      {HARD_OPEN, "hard_open_popup"},
      {HARD_LOCK, "hard_lock_popup"},
      {HARD_UNLOCK, "unlock_popup"},
      {JUNGLE_OPEN, "jungle_open_popup"},
      {JUNGLE_LOCK, "jungle_lock_popup"},
      {STATUS, "DescriptionWindow"},
      {STATUS_ANIMAL, "animal_card_popup"},
      {CLASSIC_MODE_CLEAR, "board_size_notice"},
      {DAILY_MISSION_COMPLETE, "mission_notice"},
      {MISSION_STAGE_ITEM_SHELF, "goal_card_shelf"},
  };
  const auto found = kAddresses.find(popup);
  // HELP gives "help_popup", while RESERVED_9 is not found and gives an empty string.
  return found == kAddresses.end() ? "" : found->second;
}

}  // namespace wc
