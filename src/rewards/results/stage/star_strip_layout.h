#pragma once

#include "engine/scene/node.h"

namespace wc {

class ResultStagePopup;

// Where the result's three stars and its milestone gold stand: the flights begin and end there.
inline constexpr Vec2 kResultStarPlaces[]{{-146, 46}, {0, 68}, {146, 46}};
inline constexpr Vec2 kMilestoneGoldPlace{-18, -224};

// The strip above the singers, with the flights of the stars into it and of a milestone's gold out of it.
void AddStarStrip(Node& body, ResultStagePopup& popup);

}  // namespace wc
