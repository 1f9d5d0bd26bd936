#pragma once

#include "platform/online/game_service.h"

namespace wc {

// The achievements and leaderboards of the game service's folder, by identifier.
struct Progress {
  std::map<std::string, std::chrono::system_clock::time_point> achievements;
  std::map<std::string, std::vector<LeaderboardEntry>> leaderboards;

  // False when the score is there already or is not among the best.
  bool AddScore(const std::string& leaderboardId, const LeaderboardEntry& entry);

  std::string Encode() const;
  static std::optional<Progress> Decode(std::string_view text);
};

}  // namespace wc
