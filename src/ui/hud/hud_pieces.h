#pragma once

#include <string>

#include "ui/hud/top_info.h"
#include "ui/kit/kit.h"

// What both displays are laid out with. The board lies between y -400 and 356, and x -285 and 285.

namespace wc {

inline constexpr float kBoxRowY = 433;  // the boxes above the board
inline constexpr float kBoxHeight = 124;
inline constexpr float kStripY = -448;  // the strip below it

// The rows at the very top and bottom (see rows.h).
Node& HeaderRow(Node& sheet);
Node& FooterRow(Node& sheet);

// A box of the row above the board, with a caption on its top edge.
Image& CaptionedBox(Node& parent, std::string name, std::string phraseKey, float x, float width);

// The display's score and its "+ n", which rises from `gainOffset` beside it.
void AddScoreLabels(TopInfo& display, Node& parent, float textSize, Vec2 position, Vec2 box, Vec2 gainOffset);

// `badgeY` is the height of the counts on the buttons' right edges.
void AddItemButtons(TopInfo& display, float badgeY);

}  // namespace wc
