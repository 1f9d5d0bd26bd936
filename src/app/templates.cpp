/*
 * Tells the scene system which function builds the content behind each address. Full scenes, the
 * overlay and the toast are registered one by one, the tutorials through a function of their own,
 * and the popups from a table that pairs a type with its builder. The builders are only handed
 * over here, not called. Application does this in its constructor before it loads the front scene,
 * and that order must stay, since the load goes by an address registered here.
 */
#include "app/templates.h"

#include "engine/scene/scenes.h"
#include "music/albums/ui_music_shop.h"
#include "music/collection/collection_get_popup.h"
#include "music/collection/collection_popup.h"
#include "music/collection/collection_preview_popup.h"
#include "music/snapshots/my_bgm_popups.h"
#include "rewards/daily_missions/daily_mission_complete_popup.h"
#include "rewards/daily_missions/mission_popup.h"
#include "rewards/daily_reward/daily_reward_popup.h"
#include "rewards/ending/ending_popup.h"
#include "rewards/gold_box/gold_box_key_popup.h"
#include "rewards/item_store/item_store_popup.h"
#include "rewards/last_chance/chance_popup.h"
#include "rewards/last_chance/failed_popup.h"
#include "rewards/random_box/random_box_get_popup.h"
#include "rewards/random_box/random_box_popup.h"
#include "rewards/results/classic/result_popup.h"
#include "rewards/results/rate/rate_popup.h"
#include "rewards/results/stage/result_stage_popup.h"
#include "rewards/statistics/animal_popup.h"
#include "rewards/statistics/stats_popup.h"
#include "tools/editor_scene.h"
#include "ui/board_size/classic_mode_clear_popup.h"
#include "ui/board_size/classic_mode_select_popup.h"
#include "ui/hud/goals/mission_stage_popup.h"
#include "ui/main_scene/main_scene_script.h"
#include "ui/messages/basic_popup.h"
#include "ui/messages/noti_msg.h"
#include "ui/popups/popup_type.h"
#include "ui/settings/exit/exit_popup.h"
#include "ui/settings/help/help_popup.h"
#include "ui/settings/language/language_popup.h"
#include "ui/settings/menu/menu_popup.h"
#include "ui/stage_list/theme_popups.h"
#include "ui/start/front_scene.h"
#include "ui/start/ui_loader.h"
#include "ui/tutorial/lessons.h"

namespace wc {
namespace {

// A row of the popup table. The builder is a plain function pointer, which lets the table be a
// compile-time constant; it has to take the root node and return nothing. A new popup needs a row
// in kPopups, or this code registers no builder for its type.
struct PopupTemplate {
  PopupType type;
  void (*build)(Node& root);
};

// clang-format off
constexpr PopupTemplate kPopups[]{
    {PopupType::CLASSIC_MODE_CLEAR, BuildBoardSizeNotice},
    {PopupType::CLASSIC_MODE_SELECT, BuildBoardSizePopup},
    {PopupType::SETTING, BuildSettingsMenu},
    {PopupType::PAUSE, BuildPauseMenu},
    {PopupType::LANGUAGE, BuildLanguagePopup},
    {PopupType::HELP, BuildHelpPopup},
    {PopupType::EXIT, BuildExitPopup},
    {PopupType::HARD_OPEN, BuildHardOpenPopup},
    {PopupType::HARD_LOCK, BuildHardLockPopup},
    {PopupType::HARD_UNLOCK, BuildUnlockPopup},
    {PopupType::JUNGLE_OPEN, BuildJungleOpenPopup},
    {PopupType::JUNGLE_LOCK, BuildJungleLockPopup},
    {PopupType::BASIC, BuildBasicPopup},
    {PopupType::MISSION_DAILY, BuildMissionPopup},
    {PopupType::DAILY_MISSION_COMPLETE, BuildDailyMissionCompletePopup},
    {PopupType::DAILY_REWARD, BuildDailyRewardPopup},
    {PopupType::MISSION_STAGE, BuildGoalCard},
    {PopupType::MISSION_STAGE_ITEM_SHELF, BuildGoalCardWithShelf},
    {PopupType::LASTCHANCE, BuildChancePopup},
    {PopupType::STAGE_FAILED, BuildFailedPopup},
    {PopupType::STORE_ITEM, BuildItemStore},
    {PopupType::MYBGM_SETTING, BuildMyBGMSettingPopup},
    {PopupType::MYBGM_INGAME, BuildMyBGMInGamePopup},
    {PopupType::RESULT, BuildResultPopup},
    {PopupType::RESULT_STAGE, BuildResultStagePopup},
    {PopupType::RATE, BuildRatePopup},
    {PopupType::GIFTBOX_RANDOM, BuildRandomBoxPopup},
    {PopupType::GIFTBOX_RANDOM_GET, BuildRandomBoxGetPopup},
    {PopupType::GOLDBOX_CLASSIC, BuildGoldBoxPopup},
    {PopupType::STATUS, BuildStatsPopup},
    {PopupType::STATUS_ANIMAL, BuildAnimalPopup},
    {PopupType::ENDING, BuildEndingPopup},
    {PopupType::MUSIC_SELECT, BuildMusicShop},
    {PopupType::MUSIC_COLLECT, BuildCollectionPopup},
    {PopupType::COLLECTION_PREVIEW, BuildCollectionPreviewPopup},
    {PopupType::COLLECTION_GET, BuildCollectionGetPopup},
};
// clang-format on

}  // namespace

// Uses only the registry passed in and keeps no record of a call.
void RegisterTemplates(Scenes& scenes) {
  scenes.Register(kFrontSceneAddress, BuildFrontScene);
  scenes.Register(kMainSceneAddress, BuildMainScene);
  scenes.Register(kMapEditorAddress, BuildMapEditorScene);
  scenes.Register(kOverlayAddress, BuildOverlay);
  scenes.Register(kToastAddress, BuildToast);
  // Separate from the table below, whose rows are keyed by PopupType.
  RegisterTutorials(scenes);
  // The names type and build are bound by position, so they follow the order of the fields in
  // PopupTemplate. The address is worked out from the type: the row of LANGUAGE registers
  // BuildLanguagePopup under PopupAddress(PopupType::LANGUAGE). Whoever opens a popup must derive
  // its address in the same way. Nothing here checks for a type listed twice, which would register
  // one address two times, so keep one row for each type.
  for (const auto& [type, build] : kPopups) scenes.Register(PopupAddress(type), build);
}

}  // namespace wc
