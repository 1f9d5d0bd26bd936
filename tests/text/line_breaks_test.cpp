/*
 * Checks where a text may be broken into lines, first on the byte ranges from FindUnits and then
 * on the widths that Typesetter measures.
 */
#include "engine/draw/text/line_breaks.h"

#include <gtest/gtest.h>

#include "engine/draw/text/typesetter.h"

namespace wc {
namespace {

TEST(LineBreaks, UnitsFollowTheScript) {
  using enum TextUnit;
  const struct {
    TextUnit unit;
    std::string text, units;
  } kCases[] = {
      {kWord, "별 20개로\n열어요!", "[별][20개로][열어요!]"},
      {kWord, "Well done", ""},
      {kPhrase, "点の数がのこりの枚数。スコアをめざそう", "[点の][数がのこりの][枚数。][スコアを][めざそう]"},
      {kPhrase, "お問い合わせ", "[お問い合わせ]"},
      {kPhrase, "向左滑，拿下8分。", ""},
      {kClause, "向左滑，拿下8分。", "[向左滑，][拿下8分。]"},
      {kClause, "ปัดซ้าย ให้ 16 หยุด", "[ปัดซ้าย][ให้ 16 หยุด]"},
      {kClause, "", ""},
  };
  for (const auto& [unit, text, expected] : kCases) {
    std::string units;
    // A space or newline between two units belongs to neither, so it is absent from the joined
    // result.
    for (const auto& [begin, end] : FindUnits(text, unit)) units += "[" + text.substr(begin, end - begin) + "]";
    EXPECT_EQ(units, expected);
  }
}

// The second clause has 9 of the 12 characters. At 11 it gets its own line at full size, at 8.5 it
// shrinks to about 8.5 / 9 = 0.94, and at 7, where 0.78 would be needed, it is split at full size
// instead.
TEST(LineBreaks, AClauseStaysWholeUnlessThatCostsTooMuchSize) {
  Typesetter setter({});
  const auto measure = [&](float charactersWide) {
    constexpr TextStyle kStyle = TextStyle{.size = 40}.Wrapped().Aligned(Align::kLeft);
    return setter.Measure({"完美，让其他动物也停下吧", kStyle, {charactersWide * 40, 0}, "zh-CN"});
  };
  EXPECT_NEAR(measure(11).extent.x, 9 * 40, 1);
  EXPECT_EQ(measure(11).shrink, 1);
  EXPECT_NEAR(measure(8.5f).extent.x, 9 * 40 * measure(8.5f).shrink, 1);
  EXPECT_NEAR(measure(7).extent.x, 7 * 40, 1);
  EXPECT_EQ(measure(7).shrink, 1);
}

}  // namespace
}  // namespace wc
