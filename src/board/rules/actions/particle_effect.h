/*
 * Numbers the particle effects, so that a record can carry one as its `intValue`.
 */
#pragma once

namespace wc {

enum class PARTICLEEFFECT {
  COMBOBG,
  HIGHNUMBG,
  MISSIONBG,
  GETSTAR,
  BREAKVINE,
  BREAKLEAF,
  BREAKTILE,
  BREAKBUSH,
  BOMB,
  DYNAMITE,
  FLAG,
  BONUSBG,
  BONUSLIGHT,
  MERGE,
  BREAKDYNAMITE,
  STARGOLDBONUS,
};
// Right only while STARGOLDBONUS stays last.
inline constexpr int kParticleEffectCount = static_cast<int>(PARTICLEEFFECT::STARGOLDBONUS) + 1;

}  // namespace wc
