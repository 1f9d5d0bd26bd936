#pragma once

#include "engine/scene/node.h"

namespace wc {

struct SingerLook {
  Vec2 position{0, 0};  // its feet are 107 lower, its hat reaches 90 higher, before `scale`
  float scale = 1;
  bool isSuper = false;  // in its stage costume; 8192 and 16384 have none
};

// The animal of a block value as decoration, without its number, bobbing and now and then singing.
Node& Singer(Node& parent, int value, const SingerLook& look);

}  // namespace wc
