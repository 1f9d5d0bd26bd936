#pragma once

#include "engine/scene/node.h"
#include "platform/online/game_service.h"

namespace wc {

// Opens one of the game service's screens over whatever is shown.
void PresentServiceScreen(ServiceScreen screen);

// Both show what the service holds as they are built.
void BuildAchievementsScreen(Node& root);
void BuildLeaderboardsScreen(Node& root);

// The panel that leads to both. Starts hidden.
void BuildHallOfFame(Node& root);

// The local date, as in "2024-07-12".
std::string DayText(std::chrono::system_clock::time_point moment);

}  // namespace wc
