#pragma once

#include <string>

#include "engine/scene/node.h"

namespace wc {

struct MissionDataFile;

// "2 / 5", with the goal in gold, and the count too once it is there.
std::string ProgressText(int reached, int goal);

// A mission's picture, text and progress, 380 by 120 around `position`, as the popup and the notice both show it.
void AddMissionCard(Node& parent, Vec2 position, const MissionDataFile& mission);

}  // namespace wc
