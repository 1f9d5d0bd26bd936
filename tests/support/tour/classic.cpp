/*
 * Walks through the classic game: its board and notices, the result with and without a new best
 * score, the gold box and the ending. Each part starts a player of its own, which ends the one
 * before, and deals a board chosen to bring its screen about within a move or so. The notices are
 * opened directly on the board that TourGame leaves running.
 */
#include "engine/device.h"
#include "music/collection/collection_get_popup.h"
#include "rewards/daily_missions/daily_mission_complete_popup.h"
#include "rewards/daily_missions/mission_manager.h"
#include "rewards/results/result_screen.h"
#include "state/hub/data_manager.h"
#include "support/player/board_play.h"
#include "support/tour/legs.h"
#include "ui/board_size/classic_mode_clear_popup.h"
#include "ui/button_manager.h"

namespace wc {
namespace {

// Holds every value from 2 to 512.
constexpr char kFullBand[] = "512 256 128 64 / 4 8 16 32 / 2 4 . 2 / . . 2 .";

void TourNotices(Tour& tour, Player& player) {
  const auto stopUntilGone = [&](const Component& notice, const std::string& screen) {
    // The wait watches the node and not the notice, which must not be touched once its node is
    // gone. The notices here close by themselves, so no key is pressed.
    const Ref<Node> node = notice.node();
    tour.Stop(screen);
    player.Until([&] { return !node; }, "the end of " + screen);
  };
  // The mission is a copy, so filling its progress up to the goal leaves the player's real
  // missions as they were.
  for (int number = 1; MissionDataFile mission : Hub().m_Mission_Manager->m_CurrentMission) {
    mission.MissionProgressing = mission.MissionProgress;
    auto& notice = Buttons().PopupInstantiate<DailyMissionCompletePopup>(PopupType::DAILY_MISSION_COMPLETE);
    notice.Open(mission);
    stopUntilGone(notice, fmt::format("mission_complete_{}", number++));
  }
  for (int animal : {2048, 4096}) {
    auto& notice = Buttons().PopupInstantiate<ClassicModeClearPopup>(PopupType::CLASSIC_MODE_CLEAR);
    notice.Open(animal);
    stopUntilGone(notice, fmt::format("first_{}", animal));
  }
  for (const MusicCollectionDataSet& set : GameData().musicCollectionDataSet) {
    auto& notice = Buttons().PopupInstantiate<CollectionGetPopup>(PopupType::COLLECTION_GET);
    notice.SetItem(set.missionData.front());
    stopUntilGone(notice, fmt::format("new_piece_{}", set.set));
  }
}

void TourGame(Tour& tour) {
  Player& player = tour.Start();
  StartClassic(player, kFullBand);
  tour.Stop("classic");
  tour.Peek("hud/pause", "classic_pause");
  player.Tap("snapshot");
  player.Tap("slot0/save");
  player.UntilGone("snapshot_popup");
  // Opened a second time because the slot saved above now has a record to show.
  tour.Peek("snapshot", "record");
  TourNotices(tour, player);
}

void TourResult(Tour& tour, int bestScore, const std::string& screen) {
  // The best score is stored before the game begins. With 0 the score of this short game is a new
  // best; 123,456 is there to stay out of its reach.
  Player& player = tour.Start({.prepare = [=] { Settings().SetInt(kHighScoreKey, bestScore); }});
  StartClassic(player, kNearlyStuck);
  LoseGame(player);
  player.Tap("chance_popup/give_up");
  player.Until("result_popup");
  tour.Stop(screen, 4);
}

void TourGoldBox(Tour& tour) {
  Player& player = tour.Start();
  // The left move joins the two 128s, one of which carries the key, and that brings up the gold
  // box.
  StartClassic(player, "128k 128");
  PlayMove(player, DRAG_DIRECTION::LEFT);
  player.Tap("gold_box");
  tour.Stop("gold_box");
}

void TourEnding(Tour& tour) {
  Player& player = tour.Start();
  // One swipe joins the pair into 16384, which sets off the ending. It gets 10 seconds to play
  // instead of the usual settling time.
  StartClassic(player, "8192 8192");
  player.Swipe(DRAG_DIRECTION::LEFT);
  tour.Stop("ending", 10);
}

}  // namespace

void TourClassic(Tour& tour) {
  TourGame(tour);
  TourResult(tour, 0, "classic_new_best");
  TourResult(tour, 123'456, "classic_result");
  TourGoldBox(tour);
  TourEnding(tour);
}

}  // namespace wc
