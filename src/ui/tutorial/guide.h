#pragma once

#include <functional>

#include "board/input/tutorial_enum.h"
#include "engine/draw/text.h"

namespace wc {

// The owl with a speech bubble across the canvas at height `y`; gives the bubble's text.
Text& AddGuide(Node& page, float y, bool invitesTap);

// Each adds a child "hint" in the middle of `hole`. The direction is asked for whenever the hand is shown.
void AddTappingHand(Node& hole);
void AddSwipingHand(Node& hole, std::function<TutorialEnum()> direction);

// Pictures for the middle of a page: two 2s that make a 4, and a band that sings.
void IllustrateMerge(Node& page);
void IllustrateChorus(Node& page);

}  // namespace wc
