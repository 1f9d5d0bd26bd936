/*
 * Saves the band of a running stage into a slot and plays slots back as menu music, checking both
 * the mixer and Profile(). A slot holds a song number and the counts per layer; selectedBgm names
 * the slot in use, with -1 for none. With none chosen, or a chosen one without counts, the theme's
 * own track plays. Crashes between the steps show that the choice comes from storage.
 */
#include "game/music/hearing.h"
#include "state/hub/data_manager.h"
#include "support/player/reported_events.h"

namespace wc {
namespace {

using testing::IsEmpty;

void OpenMenuMusic(Player& player) {
  player.Tap("main_menu/settings");
  player.Tap("setting_popup/menu_music");
}

TEST(Snapshots, TheLastBandRecordedInAStageBecomesTheMenuMusicAndStaysSo) {
  Player player({.stage = StageWithSong("2 2 32", 6)});
  // Both moves save to the same slot. The second merges the 2s, so the later save replaces a band
  // of 2 and 32 with one of 4 and 32.
  for (const DRAG_DIRECTION move : {DRAG_DIRECTION::DOWN, DRAG_DIRECTION::LEFT}) {
    PlayMove(player, move);
    player.Tap("album");
    player.Tap("slot1/save");
    EXPECT_THAT(TakeEvents(), testing::Contains("ClassicModeEtc MyBGM=Total"));
    EXPECT_THAT(FindFlaws(), IsEmpty());
    player.UntilGone("snapshot_popup");
  }

  player.CrashAndRestart();
  OpenMenuMusic(player);
  player.Tap("slot1/play");
  EXPECT_EQ(Heard(), Layers('G', {4, 32}));
  EXPECT_FALSE(IsMuffled());
  EXPECT_FALSE(player.CanTap("slot0/save"));
  EXPECT_THAT(FindFlaws(), IsEmpty());

  player.CrashAndRestart();
  player.Wait(20);
  EXPECT_EQ(Heard(), Layers('G', {4, 32}));
  StartClassic(player, "2 8");
  EXPECT_EQ(Heard(), Layers('A', {2, 8}));
  // Index i counts the tiles of value 2^(i+1): one 4 at index 1 and one 32 at index 4.
  EXPECT_EQ(Profile().slots[1], (MyBGMSlotData{6, LayerCounts{0, 1, 0, 0, 1}}));
}

TEST(Snapshots, OneSlotPlaysAtATimeAndStoppingBringsBackTheThemesTrackAlone) {
  Player player({.prepare = [] {
    // Slot 0 is chosen at the start, so playing slot 2 has to stop it.
    Profile().slots = {MyBGMSlotData{1, LayerCounts{1}}, {}, MyBGMSlotData{2, LayerCounts{0, 2}}};
    Profile().selectedBgm = 0;
    Profile().SetTheme3ModeOpened(true);
    Profile().SetCurrentTheme(2);
  }});
  OpenMenuMusic(player);
  player.Tap("slot2/play");
  EXPECT_EQ(Heard(), Layers('C', {4}));
  EXPECT_TRUE(player.CanTap("slot0/play"));

  player.Tap("slot2/stop");
  EXPECT_EQ(Profile().selectedBgm, -1);
  player.Tap("menu_music_popup/close");
  player.UntilGone("menu_music_popup");
  EXPECT_EQ(Hub().state, MENU_STATE::MENU);

  // The music-set popup starts the loop again as it closes; nothing of the snapshot may be left in it.
  player.Tap("setting_popup/close");
  player.Tap("songs");
  player.Tap("music_popup/close");
  player.Wait(1);
  EXPECT_EQ(Heard(), Clips{"menu/hard.wav"});
}

TEST(Snapshots, AChosenSlotWithoutCountsPlaysTheThemesTrackAsAnEmptyOneDoes) {
  Player player({.prepare = [] {
    Profile().slots[0] = MyBGMSlotData{.musicSet = 3};
    Profile().selectedBgm = 0;
  }});
  player.CrashAndRestart();  // through the file, which keeps such a choice
  ASSERT_EQ(Profile().selectedBgm, 0);
  player.Wait(1);
  EXPECT_EQ(Heard(), kMenuTrack);

  OpenMenuMusic(player);
  EXPECT_FALSE(player.CanTap("slot0/play"));
  EXPECT_FALSE(player.CanTap("slot0/stop"));
  EXPECT_EQ(Heard(), kMenuTrack);
  EXPECT_THAT(FindFlaws(), IsEmpty());
}

TEST(Snapshots, OneOfASongThatDoesNotExistIsSilent) {
  // The counts are not empty, so this does not fall back to the menu track as a slot without
  // counts does.
  Player player({.prepare = [] { Profile().slots[0] = {99, LayerCounts{1, 1}}; }});
  OpenMenuMusic(player);
  player.Tap("slot0/play");
  player.Wait(1);
  EXPECT_EQ(Heard(), Clips{});
  EXPECT_THAT(FindFlaws(), IsEmpty());
}

}  // namespace
}  // namespace wc
