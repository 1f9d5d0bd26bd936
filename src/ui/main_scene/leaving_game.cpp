/*
 * Ends the running game and has the loader reload the level or open the menus. What comes next is
 * passed on in the static fields of `MainSceneScript`, which are set before the loader is called.
 * Input is cut on each of these ways out.
 */
#include "engine/input/event_system.h"
#include "state/hub/data_manager.h"
#include "ui/button_manager.h"
#include "ui/main_scene/main_scene_script.h"
#include "ui/start/ui_loader.h"

namespace wc {
namespace {

// It comes back with the new scene.
void CutInput() {
  EventSystem::Get().SetEnabled(false);
  Data_Manager::isSceneLoading = true;
  MainSceneScript::isGameStarted = false;  // or losing focus now would save the game that was just given up
}

void ReturnTo(GameMode menu, bool isIdle) {
  CutInput();
  MainSceneScript::isDirectGame = menu == GameMode::StageSelect;
  MainSceneScript::mode = menu;
  UILoader::OpenMainMenu(isIdle);
}

// False when the game is being left already.
bool AbandonGame() {
  if (Data_Manager::isSceneLoading) return false;
  // A stage that is already over adds no play time here.
  if (MainSceneScript::mode == GameMode::Stage && !Hub().isGameOver) Hub().RecordStagePlayTime();
  return true;
}

}  // namespace

void Button_Manager::Button_Retry(bool isIdle) {
  CutInput();
  // With the save left in place, `SetUpClassic` would continue the old game.
  if (IsClassicGame()) Hub().DeleteSaveData();
  MainSceneScript::isDirectGame = true;
  UILoader::OpenReloadLevel(isIdle);
}

void Button_Manager::Button_Next(bool isIdle) {
  // On the last stage this does nothing: with 50 stages, index 49 returns.
  if (MainSceneScript::stageNum + 1 >= Data_Manager::StageCount()) return;
  CutInput();
  MainSceneScript::isDirectGame = true;
  ++MainSceneScript::stageNum;
  MainSceneScript::stageFilename.clear();
  UILoader::OpenReloadLevel(isIdle);
}

void Button_Manager::Button_MainMenu(bool isIdle) {
  Profile().Save();
  if (IsClassicGame()) Hub().DeleteSaveData();
  // The mode is read for the argument before `ReturnTo` overwrites it.
  ReturnTo(IsClassicGame() ? GameMode::MainMenu : GameMode::StageSelect, isIdle);
}

void Button_Manager::Button_MainMenuStage() { ReturnTo(GameMode::StageSelect, false); }

void Button_Manager::Button_HomeFromGame() {
  // Once the first press has set `isSceneLoading`, a second one stops here.
  if (AbandonGame()) Button_MainMenu();
}

void Button_Manager::Button_RetryFromGame() {
  if (AbandonGame()) Button_Retry();
}

}  // namespace wc
