/*
 * Exercises PlayerData in memory and, through a second Load, by what it has saved. The tests cover
 * the results of each theme, references that must stay valid while the lists grow, item counts at
 * their limits and the collecting of music pieces. Changing items leaves no file behind, whereas
 * pieces that CollectionDataUpdate collects are found again by the next Load.
 */
#include "state/records/profile_fixture.h"

namespace wc {
namespace {

using testing::ElementsAre;

TEST_F(Profile, EachThemeKeepsItsOwnResults) {
  PlayerData player = Load();
  for (int theme = 0; theme < kThemeCount; ++theme) {
    player.SetCurrentTheme(theme);
    EXPECT_EQ(player.UpdateLastOpenLevel(), -1);
    player.GetScore(98 + theme).star = 1;
    player.GetScore(3).star = 2;
    // A failure alone opens nothing: level 150 has a record but no star, so the last open level is
    // the highest one with a star, 98 + theme. The records are made out of order to show that
    // their position does not matter.
    player.GetScore(150).failCount = 1;
    EXPECT_EQ(player.GetScore(3).star, 2);
    EXPECT_EQ(player.UpdateLastOpenLevel(), 98 + theme);
  }
  EXPECT_THAT((std::array{player.lastOpenLevel, player.lastHOpenLevel, player.lastT3OpenLevel}),
              ElementsAre(98, 99, 100));
  EXPECT_EQ(player.hardscoreList.size(), 3u);
  EXPECT_FALSE(player.canHardMode());
  // 98 was not enough for the hard mode, while 99 is.
  player.lastOpenLevel = 99;
  EXPECT_TRUE(player.canHardMode());
}

TEST_F(Profile, RecordsThatWereHandedOutStayGood) {
  PlayerData player = Load();
  EXPECT_EQ(player.GetExtraItem("classicmovecount"), -1);
  ExtraItem& moves = player.FindExtraItem("classicmovecount");
  ScoreData& first = player.GetScore(0);
  // Adds 199 scores and 199 items while two references are held. Storage that moved its elements
  // as it grew would leave both dangling.
  for (int i = 1; i < 200; ++i) player.SetExtraItem(std::to_string(player.GetScore(i).id), i);
  ++moves.value;
  EXPECT_EQ(player.GetExtraItem("classicmovecount"), 1);
  EXPECT_EQ(&first, &player.GetScore(0));
}

TEST_F(Profile, ItemsStayWithinBoundsAndNothingIsSavedUnasked) {
  PlayerData player = Load();
  for (int use = 0; use < 4; ++use) player.UseItem(ItemType::DEL_2);
  player.AddItem(ItemType::DEL_4, -2);
  player.AddItem(ItemType::ADD_MOVE, 4);
  player.AddItem(ItemType::HAMMER, INT32_MAX);
  // From a count of 3, the fourth use of DEL_2 finds nothing left and stays at 0, adding -2
  // changes nothing, 3 + 4 makes 7, and 3 + INT32_MAX stops at INT32_MAX instead of overflowing.
  EXPECT_EQ(player.itemCount, (std::array<int, 20>{3, 0, 3, 7, INT32_MAX}));

  player.AddMusicItem("MUSIC_02");
  player.AddMusicItem("MUSIC_02");
  EXPECT_THAT(player.musicItem, ElementsAre("MUSIC_02"));
  player.SetHardModeOpened(true);
  EXPECT_TRUE(player.isHardModeOpened() && !player.isTheme3ModeOpened());
  EXPECT_FALSE(PlayerData::isExistData(folder.path()));
}

TEST_F(Profile, APieceIsCollectedWhenExactlyItsLayersSound) {
  // Layers that a pattern does not name are false, so {true, false, true} means the first and
  // third layers and silence in the other ones.
  const auto piece = [](const char* key, int music, std::array<bool, kMusicLayerCount> pattern) {
    return MusicCollectionData{.key = key, .musicIdx = music, .collectionData = pattern};
  };
  gameData.musicCollectionDataSet = {
      {.set = 1, .missionData = {piece("chord", 3, {true, false, true}), piece("silence", 3, {})}},
      {.set = 2, .missionData = {piece("twin", 3, {true, false, true}), piece("other", 4, {true})}},
      {.set = 3, .missionData = {piece("unheard", 5, {true})}},
  };
  // The turns share one player, so their order matters: what one collects is no longer available
  // to the next. A layer sounds when its count is above zero, so {2, -1, 1} fits the same pattern
  // as {1, 0, 1}.
  const struct {
    const char* name;
    LayerCounts counts;
    const char* collected;
  } kTurns[] = {
      {"a layer short, though right for another song", {1}, ""},
      {"a layer too many", {1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1}, ""},
      {"two pieces at once give the later", {2, -1, 1}, "twin"},
      {"not a second time", {1, 0, 1}, ""},
      {"an empty board", {}, "silence"},
  };
  PlayerData player = Load();
  for (const auto& turn : kTurns) {
    // The result is null when nothing new was collected, which the table writes as an empty text.
    const MusicCollectionData* collected = player.CollectionDataUpdate(3, turn.counts);
    EXPECT_EQ(collected ? collected->key : "", turn.collected) << turn.name;
  }

  PlayerData saved = Load();
  const auto& sets = gameData.musicCollectionDataSet;
  // "chord" was collected in the same turn as "twin". Only the later of the two was returned, but
  // both must be recorded.
  EXPECT_THAT(saved.GetCollectionStatus(1)->clearIndex, ElementsAre("chord", "silence"));
  EXPECT_TRUE(saved.GetCollectionStatus(1)->CheckAllClear(sets[0]));
  EXPECT_FALSE(saved.GetCollectionStatus(2)->CheckAllClear(sets[1]));
  EXPECT_EQ(saved.CheckCollectionStatusCount(sets[1]), 1);
  // A set without a collected piece has no status at all, so callers have to expect null, while
  // the count for it is simply 0.
  EXPECT_EQ(saved.GetCollectionStatus(3), nullptr);
  EXPECT_EQ(saved.CheckCollectionStatusCount(sets[2]), 0);
}

}  // namespace
}  // namespace wc
