/*
 * Starts and stops the menus' music. The start waits a frame in a named sequence, so that a stop
 * within that frame cancels it before anything plays.
 */
#include "music/beat/sound_manager.h"
#include "state/hub/data_manager.h"
#include "ui/main_scene/main_scene_script.h"

namespace wc {
namespace {

constexpr char kMainMusic[] = "MainMusic";

}  // namespace

void MainSceneScript::StartMainMusic() { StartSequence(MainMusic(), kMainMusic); }

Sequence MainSceneScript::MainMusic() {
  co_await NextFrame();
  Hub().SetMainBGMVolume();
  Music().Init();
  Music().PlayMenuMusic();
}

void MainSceneScript::StopMainMusic() {
  StopSequence(kMainMusic);
  Music().StopAllMusic();
  Music().StopBGM();
}

}  // namespace wc
