/*
 * Draws many numbers from a fixed seed and checks the range limits and the proportions of weighted
 * draws.
 */
#include "base/random.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

namespace wc {
namespace {

TEST(Random, RangeReachesEveryValueButItsEnd) {
  Random random(7);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) seen.insert(random.Range(-2, 3));
  EXPECT_EQ(seen, (std::set{-2, -1, 0, 1, 2}));
  // An empty range gives its start.
  EXPECT_EQ(random.Range(4, 4), 4);
}

TEST(Random, WeightedDrawFollowsTheWeightsAndSkipsZeros) {
  Random random(7);
  std::array<int, 4> drawn{};
  for (int i = 0; i < 4000; ++i) ++drawn[random.Weighted(std::array{0, 3, 0, 1})];
  EXPECT_EQ(drawn[0] + drawn[2], 0);
  // Weight 3 of 4 expects 3000 of 4000 draws; 120 is over four standard deviations.
  EXPECT_NEAR(drawn[1], 3000, 120);
  EXPECT_EQ(random.Weighted(std::array{0, 0}), -1);
}

}  // namespace
}  // namespace wc
