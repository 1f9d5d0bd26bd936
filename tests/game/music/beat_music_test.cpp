/*
 * Drives real games with scripted frames and checks which layers of a song are heard, and when.
 * Values on the board choose the layers, and a muted source keeps the loop time by which new
 * layers join and the ring fills. Other tests cover popups, scene changes, a cleared stage and
 * stored songs that do not exist. Tests that depend on the position in the loop first wait with
 * AwaitBoundary.
 */
#include <ranges>

#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "game/music/hearing.h"
#include "music/beat/sound_manager.h"
#include "music/beat/sound_timer.h"
#include "state/hub/data_manager.h"
#include "ui/button_manager.h"

namespace wc {
namespace {

using enum DRAG_DIRECTION;

float LoopTime() { return Music().m_MuteSoundForTimer.Time(); }

void AwaitBoundary(Player& player) {
  // The loop time falls only when the loop starts over, so a reading below the previous one marks
  // the boundary. The exchange keeps each reading for the next comparison.
  player.Until([last = LoopTime()]() mutable { return LoopTime() < std::exchange(last, LoopTime()); }, "the boundary");
  player.Step();
}

TEST(BeatMusic, EachValueHasItsLayer) {
  // Powers of two from 2 to 2048 take the layers 0 to 10, and 4096 to 16384 share layer 11. Other
  // values fall back to layer 0.
  const std::pair<int, int> cases[] = {{2, 0},     {4, 1}, {2048, 10}, {4096, 11}, {8192, 11}, {16384, 11},
                                       {32768, 0}, {0, 0}, {-4, 0},    {10000, 0}, {10002, 0}};
  for (const auto& [value, layer] : cases) EXPECT_EQ(Data_Manager::returnArrayNum(value), layer) << value;
}

TEST(BeatMusic, TheValuesOnTheBoardSingJoiningAtTheBoundaryAndLeavingAtOnce) {
  Player player({.stage = StageWithSong("2 2 8 2048 / S W . 8192", 2)});
  AwaitBoard(player);
  // The 8192 sounds in the layer of 4096. The swipe then turns both 2s into a 4: their layer stops
  // within 0.2 seconds, while that of the 4 waits.
  EXPECT_EQ(Heard(), Layers('C', {2, 8, 2048, 4096}));
  EXPECT_EQ(player.TextOf("album"), Phrase("MUSIC_05"));

  PlayMove(player, LEFT);
  player.Wait(0.2f);
  EXPECT_EQ(Heard(), Layers('C', {8, 2048, 4096}));
  AwaitBoundary(player);
  EXPECT_EQ(Heard(), Layers('C', {4, 8, 2048, 4096}));
}

TEST(BeatMusic, WhenTheLastLayerLeavesTheNextDoesNotWaitForTheBoundary) {
  Player player({.stage = StageWithSong("2 2", 0)});
  // Joining the only two blocks ends the sole layer, so waiting for the boundary would mean
  // silence.
  PlayMove(player, LEFT);
  player.Wait(0.3f);
  EXPECT_EQ(Heard(), Layers('A', {4}));
  EXPECT_LT(LoopTime(), 0.6f);
}

TEST(BeatMusic, TheOutputIsTheSeamlessLoopAfterTenMinutesOfUnevenFrames) {
  Player player({.stage = StageWithSong("2 4 16", 5)});
  AwaitBoard(player);
  const auto pass = [&player](float seconds) {
    constexpr float kFrames[] = {0.016f, 0.1f, 0.004f, 0.25f, 0.0331f};
    // Step and subtraction use the same frame length, as i advances only in the subtraction. A
    // round of five frames lasts 0.4031 seconds.
    for (int i = 0; seconds > 0; seconds -= kFrames[i++ % 5]) player.Step(kFrames[i % 5]);
  };
  pass(600);
  AwaitBoundary(player);
  player.device.audio.StartRecording();
  // A recording of 2.2 loops holds at least two seams, wherever it starts.
  pass(2.2f * Sound_Manager::GetSoundTime());
  const std::vector<StereoFrame> sound = player.device.audio.StopRecording();

  const int length = SecondsToFrames(7.678f);
  const auto matchesFrom = [&](int start) {
    for (std::size_t i = 0; i < sound.size(); ++i) {
      float sum = 0;
      // Layers 0, 1 and 3 belong to the 2, 4 and 16 on the board. The samples must be equal to the
      // bit, so a gap or drift of a single frame fails.
      for (const int layer : {0, 1, 3}) sum += Music().m_AudioList[layer].clip()->At((start + i) % length).left;
      if (sound[i].left != sum) return false;
    }
    return true;
  };
  // The recording starts shortly after the boundary, so each start within the first tenth of a
  // second is tried.
  EXPECT_TRUE(std::ranges::any_of(std::views::iota(0, kSampleRate / 10), matchesFrom));
}

TEST(BeatMusic, EverySongsClipsFillItsLoopAndOnlyOneSongIsHeld) {
  Player player;
  // A weak pointer does not keep the clip alive, so it expires only if the change of song released
  // it. In the first round it is empty and counts as expired.
  std::weak_ptr<const AudioClip> earlier;
  for (int set = 0; set < kMusicSetCount; ++set) {
    Music().ChangeSet(static_cast<SOUND_SET>(set));
    player.Wait(0.1f);
    EXPECT_TRUE(earlier.expired());
    for (const AudioSource& layer : Music().m_AudioList) {
      ASSERT_TRUE(layer.clip());
      EXPECT_EQ(layer.clip()->frames(), SecondsToFrames(Sound_Manager::GetSoundTime())) << layer.clip()->key();
    }
    earlier = Music().m_AudioList[0].clip();
  }

  Music().ChangeSetName(Node("SetH"));
  EXPECT_EQ(Music().m_AudioList[7].clip()->key(), "H/256.wav");
  EXPECT_FLOAT_EQ(Sound_Manager::GetSoundTime(), 13.714f);
  Music().ChangeSetName(Node("SetL"));
  EXPECT_FALSE(Music().m_AudioList[7].clip());
}

TEST(BeatMusic, TheRingFillsWithTheLoopEvenWithTheMusicOff) {
  // With the music off nothing is heard, yet the loop time must run on, because the ring follows
  // it.
  Player player({.stage = StageWithSong("2 4", 7), .prepare = [] { Settings().SetInt("BGM_STATE", 0); }});
  AwaitBoard(player);
  AwaitBoundary(player);
  player.Wait(13.714f / 2);
  EXPECT_NEAR(Music().m_SoundTimer->m_Timer->fillAmount, 0.5f, 0.02f);
  EXPECT_EQ(Heard(), Clips{});
}

TEST(BeatMusic, ARestartDuringTheLeadInDoesNotFreezeTheRing) {
  Player player({.stage = StageWithSong("2 4", 0)});
  AwaitBoard(player);
  // No frame passes between stopping and starting again.
  Music().StopAllMusic();
  Music().Init();
  Music().StartAudioAnyway();
  player.Wait(4);
  EXPECT_NEAR(Music().m_SoundTimer->m_Timer->fillAmount, 0.5f, 0.02f);
}

TEST(BeatMusic, APopupMufflesItAndANewSceneStartsClear) {
  Player player({.stage = StageWithSong("2 4", 0)});
  AwaitBoard(player);
  player.Tap("pause");
  EXPECT_TRUE(IsMuffled());
  player.Tap("pause_popup/close");
  player.UntilGone("pause_popup");
  EXPECT_FALSE(IsMuffled());

  Music().SetStop(true);
  Buttons().Button_MainMenuStage();
  player.Until([] { return Heard() == kMenuTrack; }, "the menu track");
  EXPECT_FALSE(IsMuffled());
  EXPECT_EQ(Device::Get().mixer().snapshot().volume, 1);
}

TEST(BeatMusic, AClearedStageFallsSilentForItsFanfareAndThenComesBackMuffled) {
  Player player({.stage = EasyStage()});
  WinStage(player);
  player.Until("clear_popup");
  EXPECT_EQ(Device::Get().mixer().snapshot().volume, 0);
  player.Wait(1.1f);
  EXPECT_GT(Device::Get().mixer().snapshot().volume, 0);
  EXPECT_TRUE(IsMuffled());
}

TEST(BeatMusic, AStoredSongThatDoesNotExistReadsAsTheFirst) {
  for (const int set : {-1, 11}) {
    Player player(WithSong(set));
    StartClassic(player, "2 4");
    player.Wait(1);
    EXPECT_EQ(Heard(), Layers('A', {2, 4})) << set;
    EXPECT_EQ(Hub().m_GameSceneAlbumTitle->text(), Phrase("MUSIC_03"));
    EXPECT_TRUE(Hub().m_GameSceneAlbumCover->sprite);
    EXPECT_TRUE(Music().m_MuteSoundForTimer.clip()) << "the animals keep time by it";

    player.Tap("album");
    // The fallback is the bad number itself, so a 0 can only come from a corrected setting that
    // was stored.
    EXPECT_EQ(Settings().GetInt("SELECTED_BEAT", set), 0);
    player.Tap("music_popup/close");
    EXPECT_EQ(Heard(), Layers('A', {2, 4}));
  }
}

}  // namespace
}  // namespace wc
