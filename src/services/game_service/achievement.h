#pragma once

#include <array>
#include <string>

namespace wc {

// Nothing reports the first six, which unlock the same as the super blocks of their values.
// clang-format off
enum class ACHIEVEMENT {
  Cell_128, Cell_256, Cell_512, Cell_1024, Cell_2048, Cell_4096,
  Score_2000, Score_3000, Score_5000, Score_7000, Score_10000, Score_20000,
  SuperCell_2, SuperCell_4, SuperCell_8, SuperCell_16, SuperCell_32, SuperCell_64,
  SuperCell_128, SuperCell_256, SuperCell_512, SuperCell_1024, SuperCell_2048, SuperCell_4096,
};
// clang-format on

// The names of the settings that hold the game service's identifiers.
namespace GPGSIds {
inline constexpr char leaderboard_classic_best_score[] = "leaderboard_classic_best_score";
inline constexpr char leaderboard_best_stage[] = "leaderboard_best_stage";
}  // namespace GPGSIds

struct AchievementGoal {
  ACHIEVEMENT kind;
  int value;  // the classic score to reach, or the super block to meet
  const char* idName;
};

// Both rise.
extern const std::array<AchievementGoal, 6> kScoreGoals;
extern const std::array<AchievementGoal, 12> kSuperBlockGoals;

// For the log.
std::string AchievementName(ACHIEVEMENT kind);
// The game service's identifier; empty for a value that is no kind.
std::string AchievementId(ACHIEVEMENT kind);

}  // namespace wc
