/*
 * Checks how ParseMarkup turns tagged text into styled spans, and that what it can't read as a tag
 * is kept as text.
 */
#include "engine/draw/text/markup.h"

#include <gtest/gtest.h>

namespace wc {
namespace {

TEST(Markup, TagsNestAndSizesCountFromTheTextsOwn) {
  const Color red = Rgb(0xff0000), blue = Rgb(0x0000ff);
  const std::vector<TextSpan> expected = {
      {.text = "a", .color = red},
      {.text = "b", .color = blue, .scale = 0.5f},
      {.sprite = "0", .scale = 2},
      {.text = "c", .color = red},
      {.text = "d"},
  };
  // With an own size of 28, 14 gives 0.5, and 200% gives 2 rather than 0.5 * 2. The first closing
  // colour tag ends the blue while the size tag opened inside it stays in force.
  EXPECT_EQ(ParseMarkup("<color=#FF0000>a<color=#0000ff><size=14>b</color><size=200%><sprite=0></size></size>c"
                        "</color>d",
                        28),
            expected);
}

TEST(Markup, WhatIsNoTagStaysText) {
  const std::pair<std::string_view, std::string_view> kCases[] = {
      {"<sprite=0>120", "120"},
      {"</color></size>a<color=#123456>b", "ab"},
      {"1 < 2 > 0 <b>&amp;", "1 < 2 > 0 <b>&amp;"},
      {"<<size=9>a<size=", "<a<size="},
      {"<color=#12345><color=red><size=-3><size=%><sprite=>", "<color=#12345><color=red><size=-3><size=%><sprite=>"},
      {"a\xff<size=9>\xe3\x81", "a\uFFFD\uFFFD\uFFFD"},
      {{"a\0b", 3}, "a\uFFFDb"},
  };
  for (const auto& [text, plain] : kCases) {
    std::string read;
    // A sprite's span has no text and adds nothing here. Undecodable bytes read as one U+FFFD
    // apiece, so the cut-off pair e3 81 gives two.
    for (const TextSpan& span : ParseMarkup(text)) read += span.text;
    EXPECT_EQ(read, plain);
  }
}

}  // namespace
}  // namespace wc
