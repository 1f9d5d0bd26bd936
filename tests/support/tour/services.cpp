/*
 * Visits the hall of fame and the cloud save. The leaderboards are seen twice, empty and then with
 * results reported in between. In the cloud part a save has to come before the load, which then
 * has something to bring back.
 */
#include "services/game_service/native_manager.h"
#include "support/tour/legs.h"

namespace wc {
namespace {

// Must start in the hall of fame, and its closing back key returns there, so it can be called
// again. The state keeps the screen names of the two visits apart.
void TourLeaderboards(Tour& tour, Player& player, const std::string& state) {
  player.Tap("hall_of_fame/leaderboards");
  player.Tap("leaderboards_screen/scores");
  tour.Stop("best_scores_" + state);
  tour.Peek("leaderboards_screen/stages", "best_stages_" + state);
}

void TourHallOfFame(Tour& tour) {
  Player& player = tour.Start();
  player.Tap("main_menu/social");
  tour.Stop("hall_of_fame");
  TourLeaderboards(tour, player, "empty");
  Native_Manager& service = Native_Manager::Instance();
  // Reported straight to the service, so no game has to be played for them.
  service.ReportBestScore(5120);
  service.ReportBestStage(128);
  service.ReportScoreAchievements(5120);
  TourLeaderboards(tour, player, "filled");
  player.Tap("hall_of_fame/achievements");
  tour.StopAtEachPage("achievements_screen", "achievements");
}

void TourCloud(Tour& tour) {
  Player& player = tour.Start();
  player.Tap("main_menu/settings");
  tour.Peek("cloud_save", "cloud_saved");
  // The settings are still open after the peek, and now show when the save was made.
  tour.Stop("settings_with_save_time");
  player.Tap("cloud_load");
  tour.Stop("cloud_question");
  player.Tap("message_popup/yes");
  tour.Stop("cloud_loaded", 2.5f);
}

}  // namespace

void TourServices(Tour& tour) {
  TourHallOfFame(tour);
  TourCloud(tour);
}

}  // namespace wc
