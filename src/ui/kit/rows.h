#pragma once

#include <string>

#include "engine/scene/node.h"

namespace wc {

// A window taller than 9:16 makes the canvas taller. Its extra height is shared evenly among the four gaps: above the
// top row, between that row and what stands in the middle, between the middle and the bottom row, and below it. So
// each row moves a quarter of the extra height away from the middle, and the middle stays where it is.

// A child of `sheet`, which is as high as the canvas, at `y` on a plain canvas (y > 0 for the top row, y < 0 for the
// bottom one), which follows the canvas's height.
Node& TopRow(Node& sheet, std::string name, float y);
Node& BottomRow(Node& sheet, std::string name, float y);

// For a parent that can grow in height. Each takes a child that was placed as on a parent `height` high, and keeps it
// as far from the parent's top or bottom edge, or from both, as it is there.
Node& PinToTop(Node& child, float height);
Node& PinToBottom(Node& child, float height);
Node& StretchWith(Node& child, float height);

}  // namespace wc
