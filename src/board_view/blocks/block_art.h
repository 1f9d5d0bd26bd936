#pragma once

#include <array>

#include "base/geometry.h"

// What the board's blocks and the interface's portraits share. Places are in canvas units from an animal's origin,
// around which all its pictures are drawn.

namespace wc {

class Image;
class Sprite;

inline constexpr Vec2 kFeet{0, -107};
inline constexpr Vec2 kNeck{0, -30};
inline constexpr Vec2 kBadgePlace{38, 44};

// The values of `Node::order` among the blocks. Each kind of part is drawn for the whole board before the next, so no
// hat covers a neighbour's number.
enum BlockOrder {
  kShadowOrder = 1,
  kBodyOrder = 9,
  kFaceOrder = 11,
  kFeatureOrder = 15,
  kOvergrowthOrder = 20,
  kWallOrder = 30,
  kCellSignOrder = 40,  // a floor's level and a flag's number
  kNumberOrder = 99,
  kBadgeOrder = 100,
};

// In the order of `BlockType`, `CellType1` and `CellType3`.
inline constexpr std::array kObstaclePictures{"board/stone",  "board/wood",   "board/bush-1",
                                              "board/bush-2", "board/bush-3", "board/bush-4"};
inline constexpr std::array kBadgePictures{"board/badge-fruit", "board/badge-bomb", "board/badge-reverse",
                                           "board/badge-timebomb"};
inline constexpr std::array kLeafPictures{"board/leaves-1", "board/leaves-2", "board/leaves-3", "board/leaves-4"};

// Shows a picture where it was drawn, with its node's pivot on `joint`. The node's parent stands at `parentPlace`.
void Hang(Image& part, const Sprite& picture, Vec2 joint, Vec2 parentPlace = {0, 0});

// The size of type in which a value fills an animal's belly.
float NumberTypeSize(int value);

}  // namespace wc
