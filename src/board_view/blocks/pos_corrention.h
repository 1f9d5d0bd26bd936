#pragma once

#include "base/color.h"
#include "base/geometry.h"

namespace wc {

// Where the parts of one value's animal are hung, from its origin, and how its number is drawn.
struct Pos_Corrention {
  Vec2 FacePos;
  Vec2 EyePos;
  Vec2 MouthPos;
  Vec2 BodyPos;
  Vec2 NumPos;
  float NumSize = 1;
  Color color;
};

}  // namespace wc
