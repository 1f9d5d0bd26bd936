/*
 * Places pictures by the joint they turn on and picks a type size by a number's digits.
 */
#include "board_view/blocks/block_art.h"

#include "engine/draw/image.h"
#include "engine/scene/node.h"

namespace wc {

void Hang(Image& part, const Sprite& picture, Vec2 joint, Vec2 parentPlace) {
  part.sprite = picture;
  Node& node = part.node();
  node.position = joint - parentPlace;
  if (!picture) return;
  const Rect frame = picture.Frame();
  node.size = frame.Size();
  // A fraction of the frame: 0.5 is its middle.
  node.pivot = (joint - frame.min) / frame.Size();
}

float NumberTypeSize(int value) {
  return value < 10 ? 46 : value < 100 ? 45 : value < 1000 ? 42 : value < 10000 ? 38 : 35;
}

}  // namespace wc
