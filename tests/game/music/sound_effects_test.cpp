/*
 * Checks the ways an effect can be asked for: a bare id sounds at once, an SFXPlayData is queued
 * until the next frame, and leaders are held back a moment so that a burst yields one sound.
 * Templates and animation callbacks are tried too. Tests start from a silent effects bus, and the
 * tables wait for silence between cases, since a clip still sounding would be counted with the
 * next case.
 */
#include "engine/device.h"
#include "game/music/hearing.h"
#include "music/effects/sfx_player.h"
#include "state/hub/data_manager.h"
#include "ui/button_manager.h"
#include "ui/main_scene/main_scene_script.h"

namespace wc {
namespace {

using enum SFX;

class SoundEffects : public testing::Test {
 protected:
  // The player member is already built when this body runs, so effects from its start can end
  // first.
  SoundEffects() { AwaitSilence(); }

  void AwaitSilence() {
    player.Until([] { return Effects().empty(); }, "silence");
  }

  static Clips Effects() { return Heard(AudioBus::kEffects); }

  Player player;
};

TEST_F(SoundEffects, EachIdHasAClipOfItsOwn) {
  std::set<std::string> all;
  for (int id = 0; id < kSfxClipCount; ++id) {
    Hub().Play_SFX(static_cast<SFX>(id));
    // Earlier clips may still sound, but a set keeps each name once, so the total falls short if
    // two ids share a clip.
    all.merge(Effects());
  }
  EXPECT_EQ(all.size(), kSfxClipCount);
}

TEST_F(SoundEffects, TheQueueSoundsInTheNextFrameAndDropsDuplicatesWhereAsked) {
  const struct {
    const char* name;
    // The flag drops a request whose effect is already queued. Hence MERGE with false then true
    // gives one clip, while true then false gives two.
    std::vector<SFXPlayData> requests;
    Clips heard;
  } cases[] = {
      {"two ticks are one", {{TICK_TIMEBOMB, true}, {TICK_TIMEBOMB, true}}, {"sfx/TICK_TIMEBOMB.wav"}},
      {"and the next frame starts afresh",
       {{TICK_TIMEBOMB, true}, {BOMB, true}},
       {"sfx/TICK_TIMEBOMB.wav", "sfx/BOMB.wav"}},
      {"duplicable first", {{MERGE, false}, {MERGE, true}}, {"sfx/MERGE.wav"}},
      {"duplicable last", {{MERGE, true}, {MERGE, false}}, {"sfx/MERGE.wav", "sfx/MERGE.wav"}},
      {"no effect", {{NONE, false}}, {}},
  };
  for (const auto& [name, requests, heard] : cases) {
    for (const SFXPlayData& request : requests) Hub().Play_SFX(request);
    EXPECT_EQ(Effects(), Clips{}) << name;
    player.Step();
    EXPECT_EQ(Effects(), heard) << name;
    AwaitSilence();
  }
}

TEST_F(SoundEffects, OfABurstOnlyTheLastLeaderSoundsAMomentLater) {
  Hub().Play_SFX(LEADER_8, {true, false, false});
  Hub().Play_SFX(LEADER_64, {true, false, false});
  // This one gives way to a leader already waiting, while LEADER_64 above took the place of
  // LEADER_8. On its own it would sound, as LEADER_4 does below.
  Hub().Play_SFX(LEADER_2, {false, false, true});
  player.Step(0.04f);
  EXPECT_EQ(Effects(), Clips{});
  player.Step(0.02f);
  EXPECT_EQ(Effects(), Clips{"sfx/LEADER_64.wav"});

  AwaitSilence();
  Hub().Play_SFX(LEADER_4, {false, false, true});
  player.Step(0.06f);
  EXPECT_EQ(Effects(), Clips{"sfx/LEADER_4.wav"});
}

TEST_F(SoundEffects, WhatIsAskedForWhileTheyAreOffIsNeverHeard) {
  Hub().isSFXOn = false;
  Hub().Play_SFX(BOMB);
  Hub().Play_SFX(SFXPlayData{BOMB});
  Hub().Play_SFX(LEADER_2, {true, false, false});
  player.Step();
  Hub().isSFXOn = true;
  // A leader falls due within 0.06 seconds, so 0.1 is long enough to reveal one that was kept.
  player.Wait(0.1f);
  EXPECT_EQ(Effects(), Clips{});
}

TEST_F(SoundEffects, ATemplateSoundsWhenShownButNotDuringTheFirstStart) {
  MainSceneScript::playCount = 0;
  Node& effect = Hub().node().AddChild("effect");
  effect.Add<SFXPlayer>(SFXPlayData{GET_STAR});
  player.Step();
  EXPECT_EQ(Effects(), Clips{});

  MainSceneScript::playCount = 1;
  effect.SetActive(false);
  effect.SetActive(true);
  player.Step();
  EXPECT_EQ(Effects(), Clips{"sfx/GET_STAR.wav"});
}

TEST_F(SoundEffects, WhatAnimationsCallPlaysAtOnce) {
  auto& sound = Hub().node().AddChild("sound").Add<SFXPlayerAnimator>();
  const struct {
    const char* name;
    std::function<void()> call;
    Clips heard;
  } cases[] = {
      {"the bomb", [] { Buttons().InvokeBombSound(); }, {"sfx/BOMB.wav"}},
      {"no clip of its own", [&] { sound.PlayDirect(); }, {}},
      {"a clip of its own",
       [&] {
         // PlayDirect plays nothing without a clip, so that case has to run before this one sets
         // it.
         sound.direct = AudioClip::Load(Device::Get().folders.bakedAssets, "sfx/GET_STAR.wav");
         sound.PlayDirect();
       },
       {"sfx/GET_STAR.wav"}},
  };
  for (const auto& [name, call, heard] : cases) {
    call();
    EXPECT_EQ(Effects(), heard) << name;
    AwaitSilence();
  }
}

}  // namespace
}  // namespace wc
