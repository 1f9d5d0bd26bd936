/*
 * Opens the star box with prizes fixed by weight and checks that what was shown is what gets
 * booked. Prizes are held back while chests are being opened; collecting or closing the popup then
 * books the stars, gold and items. A crash before that must leave the profile as it was. Books()
 * gives the three figures to compare, TakePrize() reads and dismisses one prize, and CountWrites()
 * counts file replacements.
 */
#include <sys/inotify.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/assets/phrases.h"
#include "game/results/results.h"
#include "platform/files.h"
#include "support/common/project_paths.h"
#include "support/player/reported_events.h"

namespace wc {
namespace {

using nlohmann::json;
using testing::IsEmpty;

// The three ratios are the weights in the first, second and third chest. A value starting with a
// digit is gold and gets no item name.
json Prize(const std::string& value, const char* icon, std::array<int, 3> ratios) {
  return {{"value", value},
          {"item_name", std::isdigit(value[0]) ? "" : "STORE_HAMMER"},
          {"icon_name", icon},
          {"ratio_normal", ratios[0]},
          {"ratio_second", ratios[1]},
          {"ratio_third", ratios[2]},
          {"script", ""}};
}

// Each prize has weight in one chest alone, so the outcome is certain: 50 gold in the first, a
// hammer in the second, 7 gold in the third, in whatever order they are tapped.
const json kSurePrizes{Prize("50", "gold_medium", {1, 0, 0}), Prize("ITEM_REMOVE", "item_hammer", {0, 1, 0}),
                       Prize("7", "gold_small", {0, 0, 1})};

PlayerOptions WithStars(int stars, const json& prizes = kSurePrizes) {
  json gameData = json::parse(ReadFile(SourcePath("assets/GameData.json")).value());
  gameData["randomBoxData"] = prizes;
  return {.assets = {{"GameData.json", gameData.dump()}}, .gold = 0, .prepare = [stars] {
            Profile().totalStar = stars;
            Profile().itemCount = {};
          }};
}

// The stars spent, the gold and the hammers.
std::array<int, 3> Books() { return {Profile().usedStar, Profile().coin, Profile().GetItemCount(ItemType::HAMMER)}; }

std::string TakePrize(Player& player) {
  player.Until("prize_popup");
  player.Wait(0.5f);
  const std::string shown = player.TextOf("prize_popup");
  EXPECT_THAT(FindFlaws(), IsEmpty());
  player.Tap("prize_popup/ok");
  player.UntilGone("prize_popup");
  return shown;
}

// How often a file of the folder is replaced while `act` runs.
int CountWrites(const std::filesystem::path& folder, const std::function<void()>& act) {
  // Non-blocking, so that reading without events fails with -1 instead of waiting; the loop is
  // then skipped and the count is 0.
  const int watcher = inotify_init1(IN_NONBLOCK);
  inotify_add_watch(watcher, folder.c_str(), IN_MOVE);  // both halves, or equal events would be merged
  act();
  // The buffer is read as inotify_event records, each followed by len bytes of name, so it needs
  // their alignment and the step must add both sizes.
  alignas(inotify_event) char events[4096];
  const ssize_t size = read(watcher, events, sizeof events);
  close(watcher);
  int writes = 0;
  for (ssize_t at = 0; at < size;) {
    const auto& event = *reinterpret_cast<const inotify_event*>(events + at);
    writes += (event.mask & IN_MOVED_TO) != 0;
    at += sizeof event + event.len;
  }
  return writes;
}

TEST(RandomBox, NeedsTwentyStarsAndCostsNothingUntilItIsCollected) {
  {
    Player player(WithStars(19));
    player.Tap("main_menu/box");
    player.Until(Phrase("NEED_STAR"));
    EXPECT_FALSE(player.Sees("random_box_popup"));
  }
  Player player(WithStars(20));
  player.Tap("main_menu/box");
  player.Wait(0.5f);
  const Vec2 chest = player.PointOf("open_1");
  player.Back();
  player.TapAt(chest);  // too late
  player.Wait(3);
  EXPECT_FALSE(player.Sees("random_box_popup") || player.Sees("prize_popup"));

  player.Tap("main_menu/box");
  player.Tap("open_1");
  TakePrize(player);
  // The prize was seen but not collected, so neither stars nor prize may be booked.
  player.CrashAndRestart();
  EXPECT_EQ(Books(), (std::array{0, 0, 0}));
}

TEST(RandomBox, GrantsTheChestsThatWereTapped) {
  Player player(WithStars(45));
  player.Tap("main_menu/stages");
  player.Tap("stage_list/box");
  player.Tap("open_2");
  EXPECT_THAT(TakePrize(player), testing::HasSubstr(Phrase("STORE_HAMMER")));
  EXPECT_THAT(TakeEvents(), testing::Contains("Service Gold_reward=GD_MAIN_STAR_S"));
  EXPECT_FALSE(player.CanTap("open_2") || player.CanTap("get_all"));
  player.Tap("open_1");
  EXPECT_THAT(TakePrize(player), testing::HasSubstr("50"));
  player.Tap("random_box_popup/close");
  player.Wait(1);
  // Two chests of one box cost 20 stars together: 45 - 20 = 25.
  EXPECT_EQ(player.TextOf("stage_list/box/gauge"), "25/20");
  EXPECT_EQ(player.TextOf("stage_list/gold_counter/amount"), "50");
  player.CrashAndRestart();
  EXPECT_EQ(Books(), (std::array{20, 50, 1}));
}

TEST(RandomBox, GetAllOnAResultReachesTheFileInOneWrite) {
  PlayerOptions options = WithStars(19);
  options.stage = RatedStage();
  Player player(options);
  ShowResult(player, 300);
  // Three new stars lift 19 to 22, enough for the box, which then leaves 2 of 20.
  AwaitStars(player);
  const int gold = Profile().coin;
  player.Tap("clear_popup/box");
  player.Tap("get_all");
  for (const std::string& prize : {std::string("50"), Phrase("STORE_HAMMER"), std::string("7")}) {
    EXPECT_FALSE(player.CanTap("collect"));
    EXPECT_THAT(TakePrize(player), testing::HasSubstr(prize));
  }
  // Stars and prizes go out in one replacement, so a crash cannot keep one without the other.
  EXPECT_EQ(CountWrites(player.device.folders.data, [&] { player.Tap("collect"); }), 1);
  EXPECT_EQ(player.TextOf("clear_popup/box/gauge"), "2/20");
  player.CrashAndRestart();
  EXPECT_EQ(Books(), (std::array{20, gold + 57, 1}));
}

TEST(RandomBox, NoRunOfTapsAndBackKeysUnbalancesTheBooks) {
  for (int seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE(seed);
    Player player(WithStars(60));
    player.Tap("main_menu/box");
    player.Tap(seed % 2 ? "get_all" : "open_3");
    Random hand(seed);
    std::set<std::string> shown;
    // Polled until the popup is gone; each round presses one thing. The same prize may be seen in
    // several rounds, so names go into a set, which works because the three differ.
    player.Until([&] {
      if (!player.Sees("random_box_popup")) return true;
      if (player.Sees("prize_popup/name")) shown.insert(player.TextOf("prize_popup/name"));
      const auto controls = TappableControls();
      // An index equal to the number of controls stands for the back key.
      const int choice = hand.Range(0, std::ssize(controls) + 1);
      choice == std::ssize(controls) ? player.Back() : player.TapAt(Player::PointAt(controls[choice].point));
      return false;
    });
    EXPECT_FALSE(player.Sees("prize_popup"));
    // The first tap has opened at least one chest, so 20 stars are due however the run ends.
    std::array expected{20, 0, 0};
    for (const std::string& prize : shown) {
      expected[1] += prize.ends_with("50") ? 50 : prize.ends_with("7") ? 7 : 0;
      expected[2] += prize == Phrase("STORE_HAMMER");
    }
    player.CrashAndRestart();
    EXPECT_EQ(Books(), expected);
  }
}

TEST(RandomBox, AMusicPieceIsDrawnOnlyUntilItsSetIsComplete) {
  // At a million to one, the first two chests give the piece. Once the set is complete its weight
  // no longer counts, and the same chest gives 7.
  Player player(
      WithStars(40, {Prize("music_02", "music_02", {1'000'000, 1'000'000, 0}), Prize("7", "gold_small", {1, 1, 1})}));
  const int needed = Hub().gameSettingDict["MUSIC_02_PIECE"];
  Profile().SetExtraItem("MUSIC_02_PIECE", needed - 2);
  player.Tap("main_menu/box");
  player.Tap("open_1");
  EXPECT_THAT(TakePrize(player), testing::HasSubstr(fmt::format("{}/{}", needed - 1, needed)));
  player.Tap("open_2");
  EXPECT_THAT(TakePrize(player), testing::HasSubstr(Phrase("BOX_08")));
  player.Tap("collect");
  EXPECT_EQ(Profile().GetExtraItem("MUSIC_02_PIECE"), needed);

  player.Tap("main_menu/box");
  player.Tap("open_1");
  EXPECT_THAT(TakePrize(player), testing::HasSubstr("7"));
}

TEST(RandomBox, EveryShippedPrizeHasItsPictureAndWords) {
  Player player;
  Node& popup = Buttons().PopupInstantiate(PopupType::GIFTBOX_RANDOM_GET);
  for (const RandomBoxTable& prize : GameData().randomBoxData) {
    EXPECT_TRUE(popup.Find("body/panel/icons/" + prize.icon_name)) << prize.value;
    for (const std::string& key : {prize.item_name, prize.script}) {
      // A key that comes back unchanged has no words. Gold has no item name, so an empty key is
      // fine.
      EXPECT_TRUE(key.empty() || Phrase(key) != key) << key;
    }
  }
}

}  // namespace
}  // namespace wc
