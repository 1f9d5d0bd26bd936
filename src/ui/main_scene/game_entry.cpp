/*
 * Takes the player from the menus into a classic game or a stage. The entry methods turn away
 * while a scene is loading, then pass a set-up function to `EnterGame`, which runs it within the
 * loader's steps and starts play once the loader has opened. `Data_Manager::isSceneLoading` is the
 * shared guard against a second entry. The set-up methods settle the mode and the rules before
 * they show the board and initialise its parts.
 */
#include "board/controller/game_manager.h"
#include "board/rules/stage/stage_error.h"
#include "board_view/grid/bg_panel_manager.h"
#include "engine/assets/phrases.h"
#include "engine/device.h"
#include "engine/scene/clock.h"
#include "engine/widgets/button.h"
#include "music/beat/sound_manager.h"
#include "rewards/gold_box/gold_box_key.h"
#include "state/hub/data_manager.h"
#include "ui/button_manager.h"
#include "ui/main_scene/main_scene_script.h"
#include "ui/popups/popup_helper.h"
#include "ui/start/ui_loader.h"

namespace wc {
namespace {

// A stage eases after repeated failures.
int LevelAfter(int failCount) { return failCount > 4 ? 2 : failCount > 2 ? 1 : 0; }

// Runs once the game has opened, because `SetUpClassic` settles both the map size and whether a
// saved game goes on.
void ReportClassicEntry() {
  Data_Manager::GA_LOG_SCREEN(fmt::format("classic_map_{0}x{0}", SideOf(Data_Manager::selectedMapsize)));
  Hub().isContinueGame ? Data_Manager::GA_Event_ClassicContinue() : Data_Manager::GA_Event_ClassicStart();
}

}  // namespace

void MainSceneScript::OnClassic() {
  if (Data_Manager::isSceneLoading) return;
  // A saved game opens at once; without one the player first picks a size, provided no other menu
  // is up.
  if (Hub().LoadDataCheck()) return OnClassicOpen();
  if (Hub().state != MENU_STATE::NONE) return;
  Buttons().PopupOpen(PopupType::CLASSIC_MODE_SELECT);
  Hub().state = MENU_STATE::MENU;
}

void MainSceneScript::OnSelectClassicMode(MAPSIZE mapSize) {
  PopupHelper::Close();
  Data_Manager::selectedMapsize = mapSize;
  OnClassicOpen();
}

void MainSceneScript::OnClassicOpen() {
  if (Data_Manager::isSceneLoading) return;
  EnterGame([this] { SetUpClassic(); }, Phrase("LOAD_FAIL_CLASSIC"), ReportClassicEntry);
}

void MainSceneScript::OnStagePlay(int idx) {
  if (Data_Manager::isSceneLoading) return;
  // `idx` counts from 0, so index 0 is logged as "Stage_00001".
  Data_Manager::GA_LOG_SCREEN(fmt::format("Stage_{:05}", idx + 1));
  EnterGame([this, idx] { SetUpStage(idx); }, Phrase("LOAD_FAIL_STAGE", idx + 1),
            [] { Hub().stageStartTime = Clock::Now(); });
}

// `setUp` must throw, if it throws at all, before it changes the profile.
void MainSceneScript::EnterGame(std::function<void()> setUp, std::string failureMessage,
                                std::function<void()> onOpened) {
  // Raised before the loader starts, so a second press meanwhile is turned away.
  Data_Manager::isSceneLoading = true;
  Hub().Play_SFX(SFX::BUTTON_SOUND);
  // The callbacks are copied, since the loader calls back after this method may have returned;
  // `self` tells whether the scene script is still there by then.
  UILoader::Open([=, self = Ref(*this)](int step) {
    if (!self) return;
    if (step == UILoader::kOpened) {
      isGameStarted = true;
      Data_Manager::isSceneLoading = false;
      return onOpened();
    }
    Data_Manager::isSceneLoading = true;  // an animation that ended meanwhile may have cleared it
    try {
      setUp();
    } catch (const StageError& error) {
      LogError(error.what());
      // The message is stored before the reload is asked for. Exceptions other than `StageError`
      // are not caught here.
      refusal = failureMessage;
      Reload();
    }
  });
}

void MainSceneScript::ShowBoard() {
  stageContents->SetActive(false);
  background->SetActive(false);
  gameScene->SetActive(true);
  StopMainMusic();
}

void MainSceneScript::SetUpClassic() {
  mode = GameMode::Classic;
  Board().LoadRules();
  // Settled once, here, so that the grid and the model cannot differ in size.
  Hub().isContinueGame = Hub().LoadDataCheck();
  // The saved size overrides the chosen one, before the panel and the board are initialised.
  if (Hub().isContinueGame) Data_Manager::selectedMapsize = Hub().m_GameSceneData->mapSize;
  ShowBoard();
  gameSceneUI->SetActive(true);
  Hub().m_BGPanel_Manager->Init();
  Hub().Init();
  Buttons().Init();
  Music().ChangeAlbumTitle(Hub().m_Current_Sound_Set);
  Board().Init();
  Buttons().m_ClassicGoldBoxBtn->SetInteractable(Settings().GetInt(kGoldBoxOpenKey) == 1);
}

void MainSceneScript::SetUpStage(int idx) {
  mode = GameMode::Stage;
  stageNum = idx;
  // `stageNum` is set before the data is loaded. A `StageError` from loading leaves this method
  // before `playCount` goes up, as `EnterGame` demands.
  Hub().LoadStageData();
  Board().LoadRules();
  ShowBoard();
  ScoreData& score = StageRecord();
  // Up to 2 failures give level 0, 3 or 4 give level 1, and 5 or more give level 2.
  Hub().stageLevel = LevelAfter(score.failCount);
  Data_Manager::GA_Event_PlayCount(++score.playCount);
  Hub().m_WarningMove5->node().SetActive(true);
  Hub().m_BGPanel_Manager->Init();
  Hub().Init();
  const auto song = static_cast<SOUND_SET>(Hub().m_StageData.musicNumber);
  Music().ChangeSet(song);
  Music().ChangeAlbumTitle(song);
  Buttons().Init();
  Board().Init();
  gameSceneUI->SetActive(true);
}

}  // namespace wc
