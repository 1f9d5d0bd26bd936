/*
 * Checks that effects start, finish and clean up without help. Effects are spawned through the
 * hub's managers and the pools, time is advanced by the player, and the tests then look at what is
 * left under the effect root, on the counter or on a node whose clip has ended.
 */
#include <gmock/gmock.h>

#include "board_view/effects/animation_end.h"
#include "board_view/effects/block_create_manager.h"
#include "board_view/effects/particle_manager.h"
#include "state/hub/data_manager.h"
#include "support/player/player.h"
#include "ui/start/ui_loader.h"

namespace wc {
namespace {

// Spreads the particle effects over a grid of four columns, 2.8 apart. Effect 5 lands in column 1,
// row 1, at (-1.4, 1.4); the row relies on the integer division i / 4.
void PlayEveryEffect() {
  for (int i = 0; i < kParticleEffectCount; ++i) {
    Hub().m_Particle_Manager->PlayEffect(static_cast<PARTICLEEFFECT>(i), {i % 4 * 2.8f - 4.2f, 4.2f - i / 4 * 2.8f});
  }
  for (OBJECTPOOL text : {OBJECTPOOL::SCORE, OBJECTPOOL::SCORE2, OBJECTPOOL::COMBO}) {
    BlockCreate_Manager::SpawnText(text, {static_cast<int>(text) * 2 - 8, 0}, "16");
  }
  BlockCreate_Manager::SpawnSmoke({0, -2.8f});
}

TEST(Effects, AllReturnToTheirPoolsByThemselves) {
  Player player;
  PlayEveryEffect();
  Hub().m_BlockCreate_Manager->ShowPraise(Praise::kAmazing);
  player.Until(Phrase("PRAISE_AMAZING"));
  player.Wait(2);
  EXPECT_THAT(BlockCreate_Manager::m_EffectRoot->children(), testing::IsEmpty());
  EXPECT_FALSE(player.Sees("praise_banner"));
  EXPECT_THAT(FindFlaws(), testing::IsEmpty());
}

TEST(Effects, AChangeOfSceneKeepsThePoolsAndTakesBackWhatWasInFlight) {
  Player player;
  // The pool's address is remembered to show that the same pool, not a rebuilt one, serves the
  // next scene.
  const Pool* pool = ObjectPooler::Get(OBJECTPOOL::FRUIT_MISSION);
  BlockCreate_Manager::Spawn(OBJECTPOOL::FRUIT_MISSION, {0, 0});
  UILoader::OpenMainMenu();
  player.Wait(2);
  EXPECT_EQ(ObjectPooler::Get(OBJECTPOOL::FRUIT_MISSION), pool);
  EXPECT_THAT(BlockCreate_Manager::m_EffectRoot->children(), testing::IsEmpty());
}

TEST(FlyingCoins, BringTheCounterUpToDateAndPayNothingThemselves) {
  Player player({.gold = 100});
  Hub().AddCoinData(25);
  Hub().GetCoinMainScreen(5);
  // The 25 are already credited, but the counter keeps the old amount until the coins arrive.
  // Ending at exactly 125 shows that the flight adds nothing of its own.
  EXPECT_EQ(player.TextOf("gold_counter/amount"), "100");
  player.Until("+ 25");
  player.Wait(2);
  EXPECT_EQ(player.TextOf("gold_counter/amount"), "125");
  EXPECT_EQ(Profile().Coin(), 125);
  EXPECT_FALSE(player.Sees("coins/coin"));
}

TEST(AnimationEnds, AClipDestroysItsNodeOrPutsANamedOneBackAndStopsItsAnimator) {
  Player player;
  // Builds a clip of 0.2 s that fires the given event at its very end, so the wait of 0.5 s below
  // is sure to pass it.
  const auto endingWith = [](const char* event) {
    return AnimationLayer{.states = {{.name = "play", .length = 0.2f, .events = {{0.2f, event}}}}};
  };
  const AnimationLayer destroy = endingWith("Destroy"), reward = endingWith("MissionRewardEffect"),
                       cell = endingWith("CellAnimEnd");
  const auto play = [](std::string name, const AnimationLayer& clip) -> Node& {
    return Hub().node().Instantiate(std::move(name), [&clip](Node& root) {
      root.position = {3, 4};
      root.scale = Vec2(2);
      root.Add<Animator>(clip);
      root.Add<AnimEndDestory>();
    });
  };
  // These two are held by Ref because their nodes are destroyed and a Ref then tests false. The
  // other two survive, so plain references will do.
  const Ref<Node> destroyed = play("destroyed", destroy), rewarded = play("rewarded", reward);
  Node &named = play("named", cell), &unnamed = play("", cell);
  player.Wait(0.5f);

  EXPECT_FALSE(destroyed || rewarded);
  EXPECT_EQ(named.position, Vec2(0, 0));
  EXPECT_EQ(named.scale, Vec2(1));
  EXPECT_FALSE(named.Get<Animator>()->IsEnabled());
  // The same event leaves a node with an empty name where it is, with its animator still enabled.
  EXPECT_EQ(unnamed.position, Vec2(3, 4));
  EXPECT_TRUE(unnamed.Get<Animator>()->IsEnabled());
}

}  // namespace
}  // namespace wc
