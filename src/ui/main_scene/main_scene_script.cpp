/*
 * Starts the main scene and moves between its menus. The constructor settles the static state,
 * `Awake` measures the screen, and `StartUp` waits a frame and lets `Route` open the main menu,
 * the stage list or a game. The statics outlive a scene load, so whoever wants a direct entry sets
 * `isDirectGame`, `mode` and, for a stage, `stageNum` before `Reload`.
 */
#include "ui/main_scene/main_scene_script.h"

#include "board_view/effects/object_pooler.h"
#include "engine/device.h"
#include "engine/draw/text.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/scene/scenes.h"
#include "engine/scene/static_reset.h"
#include "platform/online/online_services.h"
#include "platform/window.h"
#include "rewards/daily_missions/mission_manager.h"
#include "services/banners/banner_manager.h"
#include "state/hub/data_manager.h"
#include "ui/button_manager.h"
#include "ui/messages/basic_popup.h"
#include "ui/messages/noti_msg.h"
#include "ui/settings/switches/switches.h"
#include "ui/stage_list/ui_hard_mode.h"
#include "ui/start/ui_loader.h"

namespace wc {
namespace {

// Puts the statics back to the values of a first start. `mode` may be Classic here, since the
// constructor turns it into MainMenu while `isDirectGame` is false.
const StaticReset reset([] {
  MainSceneScript::mode = GameMode::Classic;
  MainSceneScript::isDirectGame = MainSceneScript::isGameStarted = false;
  MainSceneScript::stageNum = MainSceneScript::playCount = 0;
  MainSceneScript::originScreenHeight = -1;
  MainSceneScript::refusal.clear();
  MainSceneScript::stageFilename.clear();
});

}  // namespace

// Here rather than in `Awake`, so that the layout and every other component find the statics settled.
MainSceneScript::MainSceneScript() {
  Instance = this;
  isGameStarted = false;
  // On a direct entry `mode` names the destination and must survive; on any other start the old
  // game's mode is dropped.
  if (!isDirectGame) mode = GameMode::MainMenu;
  // The editor's file lives on only when a stage is entered directly, so replaying a trial keeps
  // it and going to a menu or a classic game forgets it.
  if (mode != GameMode::Stage) stageFilename.clear();
}

void MainSceneScript::Awake() {
  SetLogEnabled(false);
  // The height is static and -1 means not measured yet, so later loads of the scene keep the first
  // measurement.
  if (originScreenHeight == -1) MeasureScreen();
  Device::Get().online.installAttribution->Start();
  UILoader::instance();
  Ostrel::BannerManager::Instance();
}

void MainSceneScript::OnDestroy() {
  ObjectPooler::AllDelayDespawn();
  // `OpenMessage` tests this pointer before it clears the toasts, so it must not keep pointing to
  // a destroyed controller.
  Instance = nullptr;
}

void MainSceneScript::MeasureScreen() {
  originScreenHeight = Device::Get().window.PixelSize().y;
  dpi = Device::Get().window.DotsPerInch();
}

int MainSceneScript::CalculateBannerHeight() {
  // Converts screen pixels to canvas units, then scales by density, where 160 dpi is one pixel per
  // unit. With a canvas height of 1280, a screen height of 1920 and 480 dpi: 1280 * 480 / 1920 =
  // 320, / 160 = 2, * 50 = 100. The cast drops any fraction.
  return static_cast<int>(canvasUIHeight * dpi / originScreenHeight / 160 * 50);
}

std::string MainSceneScript::StageAddress() {
  return stageFilename.empty() ? StageKey(Profile().currentTheme(), stageNum) : stageFilename;
}

void MainSceneScript::Reload() {
  CancelAllTweens();
  Scenes::Get().Load(kMainSceneAddress);
}

Sequence MainSceneScript::StartUp() {
  LoadSoundSwitches();
  co_await NextFrame();  // by then every other component has had its first frame
  canvasUIHeight = canvasUI->size.y;
  // While this is set, `OnMapEditor` returns at once and `SavedDataMessages` holds its notices
  // back, so it is cleared before anything is routed.
  Data_Manager::isSceneLoading = false;
  const std::string lastRefusal = std::exchange(refusal, {});  // a direct entry may leave one for the next start
  Route();
  Hub().m_hardMode->OpenWelcomePopup();
  if (!lastRefusal.empty()) OpenMessage(lastRefusal);
  Buttons().m_shareMark->SetActive(Hub().CheckDailyShare());
  Buttons().CheckBeatSelectNewMark();
  Hub().m_Mission_Manager->MissionMarkCheck();
  // Only the first completed start closes the loader, which is why the count is raised after this
  // test.
  if (playCount == 0) UILoader::Close();
  ++playCount;
  classicBtnCat->SetTrigger("open");
}

void MainSceneScript::Route() {
  // Reading the flag also clears it, so a direct entry holds for one start. With the flag set,
  // `mode` Stage and `stageNum` 4, this calls `OnStagePlay(4)` and the menus stay hidden; the next
  // load leads to the main menu unless the flag is set again.
  if (!std::exchange(isDirectGame, false)) {
    Data_Manager::GA_LOG_SCREEN("mainscreen");
    OnStage();
    OnMainMenu();
  } else if (mode == GameMode::Classic) {
    OnClassicOpen();
  } else if (mode == GameMode::Stage) {
    OnStagePlay(stageNum);
  } else if (mode == GameMode::StageSelect) {
    Data_Manager::GA_LOG_SCREEN("mainscreen");
    OnStage();
    Hub().m_hardMode->Visible(true);
    mainMenuAnimator->SetTrigger("stageidle");
  }
}

// Common to both ways into the menus; the caller then sets the trigger that picks the main menu or
// the stage list.
void MainSceneScript::OnStage() {
  const int count = Settings().GetInt("MainMenuCount") + 1;
  Settings().SetInt("MainMenuCount", count);
  StartMainMusic();
  Hub().Play_SFX(SFX::BUTTON_SOUND);
  Hub().CheckDailyReward();
  stageContents->SetActive(true);
}

void MainSceneScript::OnMainMenu() { mainMenuAnimator->SetTrigger("main"); }

void MainSceneScript::OnMainToStage() {
  mode = GameMode::StageSelect;
  Hub().m_hardMode->Visible(true);
  mainMenuAnimator->SetTrigger("stage");
}

void MainSceneScript::OnBack() {
  mode = GameMode::MainMenu;
  Hub().m_hardMode->Visible(false);
  mainMenuAnimator->SetTrigger("back");
  DelayedCall(node(), 1, [] { Hub().CheckDailyReward(); });
}

void MainSceneScript::OnBackToMainMenu() {
  Hub().Play_SFX(SFX::BUTTON_SOUND);
  stageContents->SetActive(false);
}

void MainSceneScript::OnMapEditor() {
  if (Data_Manager::isSceneLoading) return;
  CancelAllTweens();
  Scenes::Get().Load(kMapEditorAddress);
}

void MainSceneScript::OpenNoti(std::string_view text) {
  // Toasts must share this one parent: a new `NotiMsg` looks among its siblings for older ones to
  // wait for.
  Scenes::Get().Instantiate(kToastAddress, *notiRoot)->Get<NotiMsg>()->textMsg->Set(text);
}

void MainSceneScript::DismissToasts() { notiRoot->DestroyChildren(); }

}  // namespace wc
