/*
 * Sends coins flying to the gold counter. GetCoinMainScreen schedules a batch with random delays
 * and scattered starts, CoinFly creates each coin and converts its target, and CoinMove eases it
 * there and destroys it. One coin of a batch carries the flag that sets off the arrival effect and
 * the counter's update.
 */
#include "board_view/coins/coin_fly.h"

#include <cmath>

#include "board_view/effects/block_create_manager.h"
#include "board_view/effects/particle_manager.h"
#include "engine/device.h"
#include "engine/motion/tween.h"
#include "engine/scene/clock.h"
#include "state/hub/data_manager.h"
#include "ui/kit/kit.h"
#include "ui/main_scene/coin_update.h"

namespace wc {
namespace {

constexpr float kArrivalDistance = 2.5f;
constexpr float kScatterRadius = 300;

void BuildCoin(Node& root) {
  root.Add<Coin_Fly>();
  root.Add<Animator>(kPopIn);
  Picture(root, "icons/gold", {0, 0}, {76, 76});
}

Vec2 PointInUnitCircle(Random& random) {
  // The root spreads the points evenly over the area: a fraction of 0.25 gives radius 0.5, which
  // encloses a quarter of the disc.
  return Transform::Of({0, 0}, {1, 1}, random.Range(0.f, 360.f)).xAxis * std::sqrt(random.Fraction());
}

// The counter in sight, or else the middle of the top edge.
Vec2 GoldCounterPosition() {
  if (const CoinUpdate* counter = CoinUpdate::Newest()) return counter->coinText->node().WorldPosition();
  return {0, Hub().m_CoinParent->WorldRect().max.y};
}

}  // namespace

Sequence Coin_Fly::CoinMove(Vec2 destination, bool coinUpdate) {
  Vec2& position = node().position;
  float time = 0;
  while (std::abs(position.x - destination.x) > kArrivalDistance ||
         std::abs(position.y - destination.y) > kArrivalDistance) {
    co_await NextFrame();
    time += Clock::Delta();
    // The share grows from about 0.03 at half a second to 1 at one second, so the coin has arrived
    // by then at the latest. The cap keeps a long frame from overshooting.
    position = Lerp(position, destination, std::min(1.f, std::exp2(10 * (time - 1))));
  }
  if (coinUpdate) {
    Hub().m_Particle_Manager->PlayEffect(PARTICLEEFFECT::STARGOLDBONUS, node().WorldPosition());
    // Adds nothing to the amount; the flight itself pays no coins.
    Hub().AddCoin(0);
  }
  node().Destroy();
}

void Data_Manager::GetCoinMainScreen(int coinCount) {
  for (int i = 0; i < coinCount; ++i) {
    DelayedCall(node(), Device::Get().sparkle.Range(0.5f, 1.f), [this, i] {
      const Vec2 start = PointInUnitCircle(Device::Get().sparkle) * kScatterRadius;
      // The flag goes to the first coin scheduled, which need not be the first to land, as the
      // delays are random.
      CoinFly(m_CoinParent->ToWorld()(start), GoldCounterPosition(), i == 0);
    });
  }
}

void Data_Manager::CoinFly(Vec2 startPos, Vec2 desPos, bool coinUpdate) {
  Node& coin = m_CoinParent->Instantiate("coin", BuildCoin);
  coin.SetWorldPosition(startPos);
  m_Particle_Manager->PlayEffect(PARTICLEEFFECT::MISSIONBG, startPos);
  // CoinMove works on the node's local position, so the world target is converted to the parent's
  // space.
  coin.Get<Coin_Fly>()->SetDes(m_CoinParent->ChildPositionAt(desPos), coinUpdate);
}

void Data_Manager::GetRewardCoinSpot(Vec2 position, int reward) {
  BlockCreate_Manager::SpawnText(OBJECTPOOL::SCORE2, position, fmt::format("+{}", reward));
  m_Particle_Manager->PlayEffect(PARTICLEEFFECT::STARGOLDBONUS, position);
}

}  // namespace wc
