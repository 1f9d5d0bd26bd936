/*
 * Keeps one persistent pool for each filled slot of a static table. Adding to a slot replaces its
 * reference, and the mass return skips empty slots.
 */
#include "board_view/effects/object_pooler.h"

#include "engine/scene/world.h"

namespace wc {

void ObjectPooler::Add(OBJECTPOOL type, const std::string& copyName, Template build, int preload) {
  pooler[static_cast<int>(type)] =
      World::Get().persistent().AddChild("Pool_" + copyName).Add<Pool>(copyName, std::move(build), preload);
}

void ObjectPooler::AllDelayDespawn() {
  for (const Ref<Pool>& pool : pooler) {
    if (pool) pool->DespawnAll();
  }
}

}  // namespace wc
