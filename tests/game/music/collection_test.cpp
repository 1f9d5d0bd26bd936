/*
 * Checks how music pieces are collected, rewarded and previewed, mostly with a small table of its
 * own put in place of the shipped one. Classic games on a fixed board produce the first piece with
 * one swipe, and Profile keeps it over a restart. The preview tests compare what is heard before,
 * during and after listening.
 */
#include <nlohmann/json.hpp>

#include "engine/draw/text.h"
#include "game/music/hearing.h"
#include "music/collection/music_peice_counter.h"
#include "platform/files.h"
#include "state/hub/data_manager.h"
#include "support/common/project_paths.h"
#include "support/player/reported_events.h"

namespace wc {
namespace {

using testing::IsEmpty;
using enum DRAG_DIRECTION;

// The pieces of the tests; a swipe left on `kBoard` makes the first, whether a 2 or a 4 appears.
constexpr char kBoard[] = "2 4 16 16";
// Each character of "layers" stands for one layer, with x for one that must sound: "xx..x......."
// is 2, 4 and 32, which the swipe makes of 2, 4, 16 and 16. The musicIdx counts from one, so 3 is
// the song of WithSong(2).
constexpr char kTable[] = R"([{"set": 7, "reward": 123, "pieces": [
    {"key": "p1", "languageKey": "COLLECTION_01", "musicIdx": 3, "iconName": "collection/C1", "layers": "xx..x......."},
    {"key": "p2", "languageKey": "COLLECTION_01", "musicIdx": 8, "iconName": "collection/C2", "layers": "x.x........x"},
    {"key": "p3", "languageKey": "COLLECTION_01", "musicIdx": 3, "iconName": "collection/C3", "layers": "xxxxxxxxxxxx"},
    {"key": "p4", "languageKey": "COLLECTION_01", "musicIdx": 3, "iconName": "collection/C4", "layers": "x..........."}]}])";

PlayerOptions WithTable(PlayerOptions options = {}) {
  nlohmann::json data = nlohmann::json::parse(*ReadFile(SourcePath("assets/GameData.json")));
  // Only the collection is replaced; the rest of the game data stays as shipped.
  data["musicCollection"] = nlohmann::json::parse(kTable);
  options.assets["GameData.json"] = data.dump();
  return options;
}

TEST(Collection, APieceIsAnnouncedOnceAndKept) {
  Player player(WithTable(WithSong(2)));
  StartClassic(player, kBoard);
  player.Swipe(LEFT);
  player.Until("collection_get_popup");
  player.Wait(0.5f);
  // The back key must not end the announcement: moves stay locked until the popup has gone by
  // itself.
  player.Back();
  EXPECT_TRUE(Hub().cannotMove);
  EXPECT_THAT(FindFlaws(), IsEmpty());
  player.UntilGone("collection_get_popup");
  EXPECT_FALSE(Hub().cannotMove);

  player.CrashAndRestart();
  EXPECT_TRUE(Profile().CheckCollectionStatus(7, "p1"));
  StartClassic(player, kBoard);
  PlayMove(player, LEFT);
  player.Wait(0.5f);
  EXPECT_FALSE(player.Sees("collection_get_popup"));
}

TEST(Collection, NothingIsCollectedWithAnotherSongOrInAStage) {
  {
    // Each half breaks one condition only: first the wrong song in a classic game, then the right
    // song in a stage. The braces end the first Player before the second starts.
    Player player(WithTable(WithSong(3)));
    StartClassic(player, kBoard);
    PlayMove(player, LEFT);
    EXPECT_FALSE(Profile().CheckCollectionStatus(7, "p1"));
  }
  Player player(WithTable({.stage = StageWithSong(kBoard, 2)}));
  PlayMove(player, LEFT);
  EXPECT_FALSE(Profile().CheckCollectionStatus(7, "p1"));
}

TEST(Collection, ACompleteSetPaysOnce) {
  Player player(WithTable({.gold = 10, .prepare = [] {
                             // Three of the four pieces are there, so the popup reads "3/4" and
                             // offers no reward until p3 is added.
                             Profile().musicCollectionStatus = {{7, false, {"p1", "p2", "p4"}}};
                           }}));
  player.Tap("main_menu/collection");
  player.Until("3/4");
  EXPECT_FALSE(player.Sees("set7/reward"));
  player.Tap("collection_popup/close");

  Profile().GetCollectionStatus(7)->SetClear("p3");
  player.Tap("main_menu/collection");
  player.Tap("set7/reward");
  EXPECT_TRUE(player.Sees("+123"));
  // A second tap, on the stamp, must not pay again: one reward event is reported, and 10 + 123
  // coins make 133.
  player.TapAt(player.PointOf("set7/stamp"));
  EXPECT_THAT(TakeEvents(), testing::ElementsAre("screen mainscreen", "Service Gold_reward=GD_COLECTION_07"));
  EXPECT_THAT(FindFlaws(), IsEmpty());
  player.CrashAndRestart();
  EXPECT_EQ(Profile().Coin(), 133);
  EXPECT_TRUE(Profile().GetCollectionStatus(7)->isReward);
}

TEST(Collection, APreviewPutsBackWhateverWasPlaying) {
  const struct {
    const char* name;
    bool inGame;
    int selectedBgm;
    Clips before;
  } cases[] = {{"a classic game", true, -1, Layers('A', {4, 64})},
               {"the menu track", false, -1, kMenuTrack},
               {"a snapshot", false, 0, Layers('J', {8})}};
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    Player player(WithTable({.prepare = [&] {
      // The snapshot holds song 9 with one block in layer 2, which is heard as the 8 of song J. A
      // selectedBgm of 0 picks this slot, and -1 the menu track.
      Profile().slots[0] = {9, LayerCounts{0, 0, 1}};
      Profile().selectedBgm = row.selectedBgm;
    }}));
    if (row.inGame) StartClassic(player, "4 64");
    player.Tap("collection");
    player.Tap("p2");
    EXPECT_THAT(player.TextOf("collection_preview_popup"), testing::HasSubstr(Phrase("MUSIC_11")));
    // Stopping leaves the popup open, so the second round can listen again and end by closing it.
    // Either way the earlier sound has to return.
    for (const char* ending : {"stop", "collection_preview_popup/close"}) {
      player.Tap("listen");
      EXPECT_EQ(Heard(), Layers('H', {2, 8, 4096}));
      EXPECT_THAT(FindFlaws(), IsEmpty());
      player.Tap(ending);
      player.Wait(1);
      EXPECT_EQ(Heard(), row.before);
    }
    EXPECT_EQ(Hub().state, MENU_STATE::COLLECT);
  }
}

TEST(Collection, ThePieceCounterStaysWithinItsGoal) {
  const Player player;
  const auto prize =
      std::ranges::find_if(GameData().randomBoxData, [](auto& row) { return row.MusicPieceKey().has_value(); });
  const std::string key(*prize->MusicPieceKey());
  const int need = Hub().gameSettingDict[key];
  // The shown number is held between 0 and the goal: -1 reads as 0, and one piece too many reads
  // as the goal itself.
  for (const auto& [have, shown] : {std::pair{-1, 0}, {1, 1}, {need + 1, need}}) {
    Profile().SetExtraItem(key, have);
    const Node& label = Hub().node().Instantiate("counter", [&](Node& root) {
      auto& counter = root.Add<MusicPeiceCounter>();
      counter.musicID = key;
      counter.counter = root.Add<Text>(TextStyle{});
    });
    EXPECT_EQ(label.Get<Text>()->text(), fmt::format("{}/{}", shown, need));
  }
}

}  // namespace
}  // namespace wc
