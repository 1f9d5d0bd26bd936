/*
 * Holds the goals for scores and super blocks and finds the log name and service identifier of an
 * achievement. Both lookups go through GoalOf, which turns the enumerator's position into an
 * index, so enum and tables must change together.
 */
#include "services/game_service/achievement.h"

#include "engine/device.h"
#include "platform/online/online_services.h"

namespace wc {

using enum ACHIEVEMENT;

// The order must be that of the enumerators from Score_2000 on, since GoalOf does not compare the
// kind.
const std::array<AchievementGoal, 6> kScoreGoals{{
    {Score_2000, 2000, "achievement_achieved_score_2000"},
    {Score_3000, 3000, "achievement_achieved_score_3000"},
    {Score_5000, 5000, "achievement_achieved_score_5000"},
    {Score_7000, 7000, "achievement_achieved_score_7000"},
    {Score_10000, 10000, "achievement_achieved_score_10000"},
    {Score_20000, 20000, "achievement_achieved_score_20000"},
}};

// Also in enumerator order. The entries from 128 up serve the Cell kinds as well.
const std::array<AchievementGoal, 12> kSuperBlockGoals{{
    {SuperCell_2, 2, "achievement_hidden_penguin_found"},
    {SuperCell_4, 4, "achievement_hidden_sheep_found"},
    {SuperCell_8, 8, "achievement_hidden_bunny_found"},
    {SuperCell_16, 16, "achievement_hidden_gorilla_found"},
    {SuperCell_32, 32, "achievement_hidden_cat_found"},
    {SuperCell_64, 64, "achievement_hidden_owls_found"},
    {SuperCell_128, 128, "achievement_hidden_goat_found"},
    {SuperCell_256, 256, "achievement_hidden_fox_found"},
    {SuperCell_512, 512, "achievement_hidden_lizard_found"},
    {SuperCell_1024, 1024, "achievement_hidden_bear_found"},
    {SuperCell_2048, 2048, "achievement_hidden_lion_found"},
    {SuperCell_4096, 4096, "achievement_hidden_elephant_found"},
}};

namespace {

int StepsFrom(ACHIEVEMENT first, ACHIEVEMENT kind) { return static_cast<int>(kind) - static_cast<int>(first); }

const AchievementGoal* GoalOf(ACHIEVEMENT kind) {
  // Keeps a number cast to the enum from indexing outside the tables.
  if (kind < Cell_128 || kind > SuperCell_4096) return nullptr;
  if (kind >= SuperCell_2) return &kSuperBlockGoals[StepsFrom(SuperCell_2, kind)];
  if (kind >= Score_2000) return &kScoreGoals[StepsFrom(Score_2000, kind)];
  // Cell_256 is 1 step from Cell_128, and SuperCell_128 is 6 steps from SuperCell_2, so the index
  // is 7, the entry for 256.
  return &kSuperBlockGoals[StepsFrom(SuperCell_2, SuperCell_128) + StepsFrom(Cell_128, kind)];
}

}  // namespace

std::string AchievementName(ACHIEVEMENT kind) {
  const AchievementGoal* goal = GoalOf(kind);
  // The family has to come from the kind, because Cell_128 and SuperCell_128 share one goal.
  const char* family = kind >= SuperCell_2 ? "SuperCell_" : kind >= Score_2000 ? "Score_" : "Cell_";
  return goal ? family + std::to_string(goal->value) : "";
}

std::string AchievementId(ACHIEVEMENT kind) {
  const AchievementGoal* goal = GoalOf(kind);
  return goal ? Device::Get().online.settings.GameServiceId(goal->idName) : "";
}

}  // namespace wc
