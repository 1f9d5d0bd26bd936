/*
 * Shows the daily rewards, the star box with its prizes, and the statistics. Each of the three
 * starts a new player and writes the needed numbers straight into the profile, in place of days or
 * games played. Popups that would depend on luck or on the date are opened by direct calls.
 */
#include <algorithm>

#include "rewards/daily_reward/daily_reward_popup.h"
#include "rewards/random_box/random_box_get_popup.h"
#include "rewards/random_box/random_box_popup.h"
#include "state/hub/data_manager.h"
#include "support/tour/legs.h"
#include "ui/button_manager.h"

namespace wc {
namespace {

void TourDailyRewards(Tour& tour) {
  Player& player = tour.Start();
  tour.Peek("main_menu/missions", "missions");
  for (int day : {1, kDailyRewardDays - 1, kDailyRewardDays}) {
    // The profile holds the days already taken, so 0 brings up day 1.
    Profile().dailyRewardTime = day - 1;
    Hub().OpenDailyPopup();
    tour.StopAndBack(fmt::format("daily_reward_{}", day));
    player.Wait(2);  // for the coins to land
  }
}

void TourStarBox(Tour& tour) {
  // Exactly the stars that one box costs.
  Player& player = tour.Start({.prepare = [] { Profile().totalStar = Data_Manager::STAR_INTERVAL; }});
  tour.Stop("star_box_ready");
  player.Tap("main_menu/box");
  tour.Stop("star_box", 1.5f);
  // The box popup must be on screen by now, as the lookup is not checked.
  auto& box = *FindVisible("random_box_popup")->Get<RandomBoxPopup>();
  for (const RandomBoxTable& prize : GameData().randomBoxData) {
    // Slot 0 is given each prize of the table in turn, so all of them are seen without depending
    // on the draw. The prize popup is closed by its node, which leaves the box popup open for the
    // next round and for the real opening below.
    box.randomBoxItem[0]->reward = prize;
    auto& popup = Buttons().PopupInstantiate<RandomBoxGetPopup>(PopupType::GIFTBOX_RANDOM_GET);
    popup.OpenGetPopup(box.randomBoxItem, 0, box);
    tour.Stop("prize_" + prize.value);
    Buttons().PopupCloseInstance(popup.node());
  }
  player.Tap("open_1");
  player.Tap("prize_popup/ok");
  tour.Stop("star_box_opened");
}

void TourStatistics(Tour& tour) {
  const auto meetEveryAnimal = [] {
    // The counts fall by a factor of four: 4000, 1000, 250, 62, 15, 3. The next shift gives 0,
    // which is raised to 1 so that no animal counts as unmet. A shift of 2 * slot stays below 32
    // for up to 16 layers.
    for (int slot = 0; slot < kMusicLayerCount; ++slot) Profile().numCell[slot] = std::max(4000 >> (2 * slot), 1);
  };
  Player& player = tour.Start({.prepare = meetEveryAnimal});
  player.Tap("main_menu/stats");
  tour.Stop("statistics");
  for (int slot = 0; slot < kMusicLayerCount; ++slot) {
    const std::string animal = fmt::format("animal_{}", ValueOfLayer(slot));
    tour.Peek(animal + "/portrait", animal);
  }
}

}  // namespace

void TourRewards(Tour& tour) {
  TourDailyRewards(tour);
  TourStarBox(tour);
  TourStatistics(tour);
}

}  // namespace wc
