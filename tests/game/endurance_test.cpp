/*
 * Lets a seeded monkey play 1000 steps per run, on new and on advanced profiles.
 */
#include <gtest/gtest.h>

#include "support/monkey/advanced_profile.h"
#include "support/monkey/monkey.h"

namespace wc {
namespace {

class ShortMonkeyRun : public testing::TestWithParam<int> {};

TEST_P(ShortMonkeyRun, DoesNoHarm) {
  const std::uint64_t seed = GetParam();
  Player player({.seed = seed, .prepare = [seed] {
                   if (seed % 2 == 0) AdvanceProfile(seed);
                 }});
  Monkey(player, seed).Play(1000);
}

// Range excludes its end, so the seeds are 1 to 4; 2 and 4 get advanced profiles.
INSTANTIATE_TEST_SUITE_P(NewAndAdvancedProfiles, ShortMonkeyRun, testing::Range(1, 5));

}  // namespace
}  // namespace wc
