/*
 * Plays through the tutorials, first those of the classic game and then those of the stages, with
 * a new player for each lesson. The two starting functions bring the player to the point where a
 * lesson opens, and TourLesson then shows each page and does what it asks until no tutorial is
 * left.
 */
#include <nlohmann/json.hpp>

#include "engine/device.h"
#include "platform/files.h"
#include "state/hub/data_manager.h"
#include "support/common/project_paths.h"
#include "support/player/stage_progress.h"
#include "support/tour/legs.h"
#include "ui/tutorial/ui_tutorial.h"

namespace wc {
namespace {

// A page that does not accept its input would otherwise keep the loop going for ever.
constexpr int kMostPages = 20;

// Does what each page asks for.
void TourLesson(Tour& tour, Player& player, const std::string& lesson) {
  // This test also acts: whenever it finds the goal cards in front, it presses back to clear them
  // away. The lesson counts as begun once loading is over and a page shows.
  const auto hasBegun = [&] {
    if (player.Sees("goal_card_shelf")) player.Back();
    return !Data_Manager::isSceneLoading && player.Sees("tutorial/page");
  };
  player.Until(hasBegun, lesson);
  for (int page = 1; UITutorial::currentTutorial; ++page) {
    if (page > kMostPages) throw PlayerError(lesson + " does not end");
    player.Until("tutorial/page");
    tour.Stop(fmt::format("{}_{}", lesson, page));
    const TutorialEnum kind = UITutorial::currentTutorial->OpenPage().tType;
    if (kind == TutorialEnum::TOUCH_TOUCHZONE) {
      player.Tap("tutorial/zone");
    } else if (IsSwipe(kind)) {
      // The swipe kinds must have the same numbers as the drag directions, since the cast carries
      // them over unchanged.
      player.Swipe(static_cast<DRAG_DIRECTION>(kind));
    } else {
      player.TapAt(Player::PointAt({0, 0}));
    }
    // Lets the game take in the input before the loop asks whether the tutorial is still there.
    player.Step();
  }
}

void TourClassicLesson(Tour& tour, const TutorialData& lesson) {
  Player& player =
      tour.Start({.tutorials = true, .prepare = [=] { Settings().SetInt("ClassicPlayTime", -lesson.stagenum - 1); }});
  player.Tap("main_menu/classic");
  player.Tap("4x4");
  TourLesson(tour, player, lesson.prefabName);
}

void TourStageLesson(Tour& tour, int stage) {
  // A file that is absent or is not valid JSON throws and ends the tour. One that names no
  // tutorial gives an empty string, and the stage is passed over before a player is started.
  const auto file = nlohmann::json::parse(ReadFile(SourcePath("assets") / StageKey(0, stage)).value());
  const std::string lesson = file.value("tutorialPrefabName", "");
  if (lesson.empty()) return;
  Player& player = tour.Start({.tutorials = true, .prepare = [=] { ClearStages(0, stage); }});
  player.Tap("main_menu/play");
  TourLesson(tour, player, lesson);
}

}  // namespace

void TourTutorials(Tour& tour) {
  // Started only so that the game's data is loaded; the first lesson replaces it.
  tour.Start();
  const GameDataObject data = GameData();  // which goes with its game
  for (const TutorialData& lesson : data.tutorialData) TourClassicLesson(tour, lesson);
  for (int stage = 0; stage < data.MaxStage; ++stage) TourStageLesson(tour, stage);
}

}  // namespace wc
