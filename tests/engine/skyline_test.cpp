/*
 * Packs rectangles into a square of 512 until there is no room, then checks the result from
 * outside: all lie within the square, no two overlap, and enough of the area is used. FillWith
 * does the packing and records each corner with its size, which is all that Overlap and Area need.
 * The second test covers the edges: too large, empty, an exact fit, and a fresh start after Clear.
 */
#include "engine/draw/skyline.h"

#include <gtest/gtest.h>

#include "base/random.h"

namespace wc {
namespace {

constexpr int kSide = 512;

struct Placed {
  IntVec2 corner, size;
};

bool Overlap(const Placed& a, const Placed& b) {
  // The comparisons are strict, so neighbours that only touch do not overlap: one from 0 to 10 and
  // one starting at 10 are fine.
  return a.corner.x < b.corner.x + b.size.x && b.corner.x < a.corner.x + a.size.x &&
         a.corner.y < b.corner.y + b.size.y && b.corner.y < a.corner.y + a.size.y;
}

// Places rectangles of the given sizes, in turn and again from the first, until one finds no room.
std::vector<Placed> FillWith(Skyline& skyline, const std::vector<IntVec2>& sizes) {
  std::vector<Placed> placed;
  // Only a refusal ends the loop. `sizes` must not be empty, because the index is taken modulo its
  // length.
  for (std::size_t i = 0;; ++i) {
    const IntVec2 size = sizes[i % sizes.size()];
    const std::optional<IntVec2> corner = skyline.Reserve(size);
    if (!corner) return placed;
    placed.push_back({*corner, size});
  }
}

int Area(const std::vector<Placed>& placed) {
  int area = 0;
  for (const Placed& one : placed) area += one.size.x * one.size.y;
  return area;
}

TEST(Skyline, FillsMostOfTheSquareWithMixedSizesAndNeverOverlaps) {
  // The fixed seed gives the same sizes in every run, so a failure can be repeated.
  Random random(7);
  std::vector<IntVec2> sizes{{300, 170}, {240, 250}};  // large ones first, as a logo and a popup's panel come
  for (int i = 0; i < 400; ++i) sizes.push_back({random.Range(8, 130), random.Range(8, 130)});

  Skyline skyline(kSide);
  const std::vector<Placed> placed = FillWith(skyline, sizes);
  for (std::size_t a = 0; a < placed.size(); ++a) {
    EXPECT_GE(placed[a].corner.x, 0);
    EXPECT_GE(placed[a].corner.y, 0);
    EXPECT_LE(placed[a].corner.x + placed[a].size.x, kSide);
    EXPECT_LE(placed[a].corner.y + placed[a].size.y, kSide);
    // A fatal check, so a bad packing stops at the first pair instead of reporting thousands.
    for (std::size_t b = a + 1; b < placed.size(); ++b) ASSERT_FALSE(Overlap(placed[a], placed[b])) << a << " " << b;
  }
  // Three fifths of the 262,144 units are 157,286.
  EXPECT_GT(Area(placed), kSide * kSide * 3 / 5);  // shelves of rows, as before, filled under half
}

TEST(Skyline, RefusesWhatCannotFitAndHasRoomAgainWhenCleared) {
  Skyline skyline(kSide);
  EXPECT_FALSE(skyline.Reserve({kSide + 1, 1}));
  EXPECT_FALSE(skyline.Reserve({0, 10}));
  EXPECT_EQ(skyline.Reserve({kSide, kSide}), IntVec2(0, 0));
  EXPECT_FALSE(skyline.Reserve({1, 1}));
  skyline.Clear();
  EXPECT_EQ(skyline.Reserve({10, 10}), IntVec2(0, 0));
  // The second goes beside the first on the bottom edge, not on top of it.
  EXPECT_EQ(skyline.Reserve({10, 10}), IntVec2(10, 0));
}

}  // namespace
}  // namespace wc
