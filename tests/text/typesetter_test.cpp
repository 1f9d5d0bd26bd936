/*
 * Measures and paints short texts with a real Typesetter and checks the numbers and pixels that
 * come back. Measure answers with extent, shrink, overflow and lacking glyphs, while Paint returns
 * a bitmap with the place of the box's centre in it. The helpers turn that picture into a
 * rectangle around the centre or count its pixels of one colour. Most expectations are relative to
 * the measured size of the same text without a box, so they hold without knowing the fonts' exact
 * widths.
 */
#include "engine/draw/text/typesetter.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace wc {
namespace {

constexpr TextStyle kPlain{.size = 40};
constexpr Pixel kWhitePixel{255, 255, 255, 255}, kRedPixel{255, 0, 0, 255}, kGreenPixel{0, 255, 0, 255};

// The sprite source given to the typesetter. An empty bitmap is its answer for an unknown name,
// which the tests expect to be reported as a lacking glyph.
Bitmap GreenSquareOnly(std::string_view name) {
  Bitmap square = name == "square" ? Bitmap(100, 100) : Bitmap();
  std::ranges::fill(square.pixels, kGreenPixel);
  return square;
}

// From the centre of the box, y down.
Rect InkOf(const TextPicture& picture) {
  // A bitmap of 40 x 20 with its centre at (20, 10) gives (-20, -10) to (20, 10), so ink in the
  // middle of its box has its own centre at 0.
  return {-picture.centre, IntVec2(picture.bitmap.width, picture.bitmap.height) - picture.centre};
}

// Only exact matches count, so blended edge pixels don't, and more than 20 are needed for a colour
// to be there.
bool Shows(const TextPicture& picture, Pixel pixel) { return std::ranges::count(picture.bitmap.pixels, pixel) > 20; }

class Lettering : public testing::Test {
 protected:
  // The size without a box, and so without shrinking or wrapping.
  Vec2 Extent(const std::string& text) { return setter.Measure({text, kPlain}).extent; }

  Typesetter setter{GreenSquareOnly};
};

TEST_F(Lettering, EveryScriptHasItsGlyphsAndSitsInTheMiddle) {
  const std::pair<const char*, const char*> kCases[] = {{"en", "NEXT 2048"},   {"ru", "ИГРАТЬ 12"},
                                                        {"ko", "계속하기"},    {"ja", "設定画面"},
                                                        {"zh-CN", "继续游戏"}, {"zh-TW", "繼續遊戲"}};
  for (const auto& [language, text] : kCases) {
    EXPECT_FALSE(setter.Measure({text, kPlain, {}, language}).lacksGlyphs) << text;
    const Rect ink = InkOf(setter.Paint({text, kPlain, {}, language}, 1));
    // At size 40 the ink of any of these scripts must be 28 to 42 high, so no language looks much
    // larger than another.
    EXPECT_NEAR(ink.Size().y, 35, 7) << text;
    EXPECT_NEAR(ink.Center().x, 0, 2) << text;
    EXPECT_NEAR(ink.Center().y, 0, 1) << text;
  }
  EXPECT_FALSE(setter.Measure({"Tiếng Việt ñçœ¿ ไทย 한국어 日本語 × ★ ♪\n<sprite=square>", kPlain}).lacksGlyphs);
  EXPECT_TRUE(setter.Measure({"שלום", kPlain}).lacksGlyphs);
  EXPECT_TRUE(setter.Measure({"<sprite=unknown>", kPlain}).lacksGlyphs);
}

TEST_F(Lettering, HanFormsFollowTheLanguage) {
  const auto forms = [&](const char* language) {
    // The same two characters are painted each time, so a difference in pixels can only come from
    // the language.
    return setter.Paint({"骨直", kPlain, {}, language}, 1).bitmap.pixels;
  };
  EXPECT_NE(forms("ja"), forms("zh-CN"));
  EXPECT_NE(forms("zh-TW"), forms("zh-CN"));
  EXPECT_NE(forms("zh-TW"), forms("ja"));
}

// A share of 0 sets no limit on that side. With limits on both sides the tighter one decides, so
// 0.9 by 0.6 shrinks to 0.6. Shrinking ends at 0.55: a share of 0.3 is drawn at 0.55 and reported
// as overflowing.
TEST_F(Lettering, ShrinksToItsBoxAndThenOverflows) {
  const Vec2 full = Extent("Stage Clear!");
  const struct {
    Vec2 share;
    float shrink;
    bool overflows;
  } kCases[] = {{{1, 1}, 1, false}, {{0.8f, 0}, 0.8f, false}, {{0.9f, 0.6f}, 0.6f, false}, {{0.3f, 0}, 0.55f, true}};
  for (const auto& [share, shrink, overflows] : kCases) {
    const TextMetrics metrics = setter.Measure({"Stage Clear!", kPlain, full * share});
    EXPECT_NEAR(metrics.shrink, shrink, 0.001);
    EXPECT_NEAR(metrics.extent.x, full.x * shrink, 0.1);
    EXPECT_EQ(metrics.overflows, overflows);
  }
}

TEST_F(Lettering, WrapsBetweenWordsAndShrinksRatherThanSplitOne) {
  // The Thai pair has no space between its words, so the break there can't be found by looking for
  // one.
  const char* const kCases[][3] = {
      {"en", "Congratulations", " to you"}, {"ko", "축하드립니다", " 모두"}, {"th", "ประเทศ", "ไทย"}};
  for (const auto& [language, longest, rest] : kCases) {
    const Vec2 word = Extent(longest);
    const auto wrapped = [&, language = language, text = std::string(longest) + rest](float share) {
      return setter.Measure({text, kPlain.Wrapped(), {word.x * share, 0}, language});
    };
    // A box a tenth wider than the longest word holds that word but not the rest, hence two lines
    // at full size. The space at the break must not add to the width.
    EXPECT_EQ(wrapped(1.1f).shrink, 1) << longest;
    EXPECT_NEAR(wrapped(1.1f).extent.x, word.x, 1) << longest;
    EXPECT_NEAR(wrapped(1.1f).extent.y, word.y * 2, 1) << longest;
    EXPECT_NEAR(wrapped(0.8f).shrink, 0.8, 0.02) << longest;
    EXPECT_FALSE(wrapped(0.8f).overflows) << longest;
    // 0.4 is below the smallest shrink of 0.55, so the word sticks out rather than being split.
    EXPECT_TRUE(wrapped(0.4f).overflows) << longest;
  }
}

TEST_F(Lettering, AlignsInItsBoxAlikeAtEveryDensity) {
  for (const float density : {0.6f, 1.f, 3.f}) {
    const auto ink = [&](Align align, float width) {
      return InkOf(setter.Paint({"Hill\nmill mill", kPlain.Aligned(align), {width, 0}}, density));
    };
    // A box of 400 reaches from -200 to 200, and the ink starts about 2 inside it because letters
    // have some space at their sides. Dividing by the density brings pixels back to layout units.
    EXPECT_NEAR(ink(Align::kLeft, 400).min.x / density, -198, 2);
    EXPECT_NEAR(ink(Align::kRight, 400).max.x / density, 198, 2);
    // Without a width the left edge is at the centre itself, so the ink ends at nearly the full
    // width of the longest line.
    EXPECT_NEAR(ink(Align::kLeft, 0).max.x / density, Extent("mill mill").x - 2, 2);
  }
}

TEST_F(Lettering, TheOutlineIsDroppedAndThePassesSplitIt) {
  const TextBlock block{"8", {.size = 100, .outline = Rgb(0xff0000)}};
  const TextPicture whole = setter.Paint(block, 1);
  const TextPicture outline = setter.Paint(block, 1, TextPass::kOutline);
  const TextPicture fill = setter.Paint(block, 1, TextPass::kFill);
  EXPECT_TRUE(Shows(whole, kRedPixel) && Shows(whole, kWhitePixel));
  EXPECT_FALSE(Shows(outline, kWhitePixel) || Shows(fill, kRedPixel));
  // The outline pass has the same bounds as the whole picture, so the two passes can be laid over
  // each other by their centres.
  EXPECT_EQ(InkOf(outline), InkOf(whole));
  // y points down, so the outline's ink sits about 3.5 lower than the fill's at size 100.
  EXPECT_NEAR(InkOf(outline).Center().y - InkOf(fill).Center().y, 3.5, 1);
}

TEST_F(Lettering, TagsColourResizeAndInsertSprites) {
  const TextPicture picture = setter.Paint({"<sprite=square>1<color=#ff0000>2</color>", kPlain}, 2);
  EXPECT_TRUE(Shows(picture, kGreenPixel) && Shows(picture, kWhitePixel) && Shows(picture, kRedPixel));
  EXPECT_NEAR(picture.bitmap.height, 92, 3);
  EXPECT_NEAR(InkOf(picture).Center().y, 0, 1);
  EXPECT_NEAR(Extent("<size=20>Best</size>").x, Extent("Best").x / 2, 0.5);
  // Line height follows the size used in the line: half a line above a full one makes 1.5.
  EXPECT_NEAR(Extent("<size=50%>Best</size>\nBest").y, Extent("Best").y * 1.5, 0.5);
}

TEST_F(Lettering, OddTextsAreHarmless) {
  for (const char* blank : {"", " ", "\n\n", "</size>", "<sprite=unknown>"}) {
    // Nothing visible gives an empty bitmap, even where wrapping has only a 5 x 5 box to work
    // with.
    EXPECT_TRUE(setter.Paint({blank, kPlain.Wrapped(), {5, 5}}, 1).bitmap.pixels.empty()) << blank;
  }
  // Undecodable bytes still leave visible ink, and an enormous size has to be cut down before the
  // bitmap is made: its width stays within 8192.
  for (const std::string& text : {std::string("\xff\xfe\t\r"), "<size=4000000000>" + std::string(60, 'W')}) {
    const Bitmap bitmap = setter.Paint({text, kPlain}, 1).bitmap;
    EXPECT_GT(bitmap.width, 0);
    EXPECT_LE(bitmap.width, 8192);
  }
}

}  // namespace
}  // namespace wc
