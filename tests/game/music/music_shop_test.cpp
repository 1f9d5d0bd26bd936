/*
 * Drives the music popup from a running game and from the menu, comparing what the mixer plays
 * with the song letter and values expected. While open, the popup previews a fixed band of six
 * layers; closing it gives the game its own band back, or the menu its track. The sound, the
 * counts in Hub().Cell_Count and the stored SELECTED_BEAT are separate things, so they are checked
 * apart.
 */
#include "board/controller/game_manager.h"
#include "game/music/hearing.h"
#include "music/albums/ui_music_shop.h"
#include "music/beat/sound_manager.h"
#include "state/hub/data_manager.h"
#include "ui/popups/popup_frame.h"

namespace wc {
namespace {

using testing::IsEmpty;

const std::set<int> kPreviewed{2, 4, 8, 16, 32, 64};

TEST(MusicShop, ListeningInAGameAndClosingPutsBackItsSongAndItsBand) {
  Player player(WithSong(1));
  StartClassic(player, "2 2 128");
  const LayerCounts counts = Hub().Cell_Count;
  player.Tap("album");
  EXPECT_EQ(Heard(), Layers('B', kPreviewed));
  player.Tap("SetH/music_image");
  EXPECT_EQ(Heard(), Layers('H', kPreviewed));
  EXPECT_FALSE(IsMuffled());
  EXPECT_THAT(FindFlaws(), IsEmpty());

  player.Back();
  player.TapAt(player.PointOf("SetC/music_image"));  // too late: it is closing
  player.UntilGone("music_popup");
  // The board holds two 2s and a 128, yet {2, 128} is expected, because equal tiles share one
  // layer.
  EXPECT_EQ(Heard(), Layers('B', {2, 128}));
  EXPECT_EQ(Hub().Cell_Count, counts);
  EXPECT_EQ(Settings().GetInt("SELECTED_BEAT"), 1);

  // The two 2s merge into a 4, which is counted at index 1.
  PlayMove(player, DRAG_DIRECTION::LEFT);
  player.Wait(0.3f);
  EXPECT_GT(Hub().Cell_Count[1], 0) << "the counts outlive the popup";
}

// Recounts the grid without using Hub().Cell_Count, so the two can be compared. Empty cells and
// cells that are not living numbers are left out.
LayerCounts CountsOfTheBoard() {
  LayerCounts counts{};
  for (const std::optional<SimCell>& cell : Board().currentSimulator->grid) {
    if (cell && cell->IsLivingNumber()) ++counts[Data_Manager::returnArrayNum(cell->uid)];
  }
  return counts;
}

TEST(MusicShop, AMergeThatEndsWhileItIsOpenChangesTheGamesBandAndNotThePreview) {
  Player player;
  StartClassic(player, "2 2 . . / . . . . / . . . 8");
  player.Swipe(DRAG_DIRECTION::LEFT);
  player.TapAt(player.PointOf("album"));  // before the merging pair has retired
  player.Wait(Sound_Manager::GetSoundTime() + 0.5f);
  EXPECT_EQ(Heard(), Layers('A', kPreviewed));

  player.Back();
  player.UntilGone("music_popup");
  EXPECT_EQ(Hub().Cell_Count, CountsOfTheBoard());
}

TEST(MusicShop, ChoosingInAGameChangesItsSongAndAlbumAtOnce) {
  Player player;
  StartClassic(player, "2 8");
  player.Tap("album");
  player.Tap("SetD/music_image");
  player.Tap("music_popup/select");
  player.UntilGone("music_popup");
  EXPECT_EQ(Heard(), Layers('D', {2, 8}));
  EXPECT_EQ(player.TextOf("album"), Phrase("MUSIC_06"));
  EXPECT_EQ(Hub().state, MENU_STATE::NONE);
}

TEST(MusicShop, AChoiceInTheMenuIsKeptAndTheMenuTrackComesBack) {
  // Song numbers follow the letters from A at 0, so 10 is K.
  Player player(WithSong(10));
  player.Wait(0.5f);
  EXPECT_EQ(Heard(), kMenuTrack);
  EXPECT_TRUE(player.Sees("songs/mark"));
  int closings = 0;
  UIMusicShop::OnCloseComplete = [&] { ++closings; };

  player.Tap("songs");
  player.Wait(0.5f);
  EXPECT_EQ(Heard(), Layers('K', kPreviewed));
  EXPECT_TRUE(player.CanTap("SetK/music_image")) << "the list opens on the song in use";
  // The song in use cannot be selected again; tapping another one enables the button.
  EXPECT_FALSE(player.CanTap("music_popup/select"));
  player.Tap("SetF/music_image");
  player.Tap("music_popup/select");
  player.Wait(1);
  EXPECT_EQ(Heard(), kMenuTrack);
  EXPECT_EQ(closings, 1);

  player.Restart();
  EXPECT_FALSE(player.Sees("songs/mark"));
  StartClassic(player, "4 16");
  EXPECT_EQ(Heard(), Layers('F', {4, 16}));
}

// A row passes under the ribbon's band, and is whole only below its tails.
TEST(MusicShop, TheListReachesUnderTheRibbonAndOpensOnTheSongInUseShownWhole) {
  for (int set = 0; set < kMusicSetCount; ++set) {
    const char letter = SongOf(static_cast<SOUND_SET>(set))->letter;
    SCOPED_TRACE(letter);
    Player player(WithSong(set));
    player.Tap("songs");
    // World positions read while the panel still moves would belong to a passing frame.
    player.Until([] { return !IsInMotion(*FindVisible("music_popup/panel")); }, "the opened popup");
    const Node& panel = *FindVisible("music_popup/panel");
    // Both heights are measured down from the panel's top edge and then turned into world units,
    // to match the rectangles below.
    const float band = panel.ToWorld()(Vec2{0, panel.LocalRect().max.y - kRibbonBand}).y;
    const float tails = panel.ToWorld()(Vec2{0, panel.LocalRect().max.y - kRibbonTails}).y;
    const Rect list = FindVisible("music_popup/albums")->WorldRect();
    const Rect album = FindVisible(fmt::format("Set{}/bg", letter))->WorldRect();
    EXPECT_GE(list.max.y, band - 0.01f) << "a row is cut short of the ribbon";
    EXPECT_LT(DrawnAt("music_popup/albums"), DrawnAt("music_popup/ribbon"));
    EXPECT_LE(album.max.y, tails);
    EXPECT_GE(album.min.y, list.min.y);
  }
}

TEST(MusicShop, TheMusicSwitchSilencesPreviewsToo) {
  Player player({.prepare = [] { Settings().SetInt("BGM_STATE", 0); }});
  // Opening the popup would start a preview by itself, so hearing nothing is the proof.
  player.Tap("songs");
  EXPECT_EQ(Heard(), Clips{});
}

}  // namespace
}  // namespace wc
