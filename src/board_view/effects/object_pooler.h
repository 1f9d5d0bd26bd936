#pragma once

#include <array>
#include <string>

#include "board/rules/actions/particle_effect.h"
#include "engine/scene/pool.h"

namespace wc {

enum class OBJECTPOOL {
  CHARACTER,
  PANEL,
  BLACKSMOKE,
  SCORE,
  SCORE2,
  COMBO,
  CLEAR_MISSION,
  FRUIT_MISSION,
  TILE_MISSION,
  BUSH_MISSION,
  LEAF_MISSION,
  GOLDBOXKEY,
  BONUSSCORE,
  PARTICLE,  // the first of the particle effects' slots
  MAX,
};

constexpr OBJECTPOOL SlotOf(PARTICLEEFFECT effect) {
  return static_cast<OBJECTPOOL>(static_cast<int>(OBJECTPOOL::PARTICLE) + static_cast<int>(effect));
}

// The pools of block views and effects, which last for the whole process.
class ObjectPooler {
 public:
  // Makes a pool that outlives the scenes, and puts it in the slot.
  static void Add(OBJECTPOOL type, const std::string& copyName, Template build, int preload);
  // Null for an empty slot.
  static Pool* Get(OBJECTPOOL type) { return pooler[static_cast<int>(type)].get(); }
  // Before a change of scene: takes back whatever is out, without waiting for its delay, so that no block, effect or
  // flight of one game shows in the next.
  static void AllDelayDespawn();

 private:
  static inline std::array<Ref<Pool>, 256> pooler;
};

}  // namespace wc
