#include "state/nrbf/utf8.h"

#include <gtest/gtest.h>

namespace wc::nrbf {
namespace {

TEST(ValidUtf8, ReplacesEachBrokenRunOnce) {
  const std::pair<const char*, const char*> kCases[] = {
      {"Chorus \xC3\xA9 \xE6\xAD\x8C \xF0\x9F\x8E\xB5", "Chorus \xC3\xA9 \xE6\xAD\x8C \xF0\x9F\x8E\xB5"},
      {"a\xFF"
       "b",
       "a\uFFFD"
       "b"},
      {"\xE6\xAD", "\uFFFD"},  // cut off at the end
      {"\xE6\xAD"
       "a",
       "\uFFFD"
       "a"},                                             // cut off before a letter
      {"\xC0\xAF", "\uFFFD\uFFFD"},                      // an overlong slash
      {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},            // a surrogate
      {"\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
      {"\x80\x80", "\uFFFD\uFFFD"},
  };
  for (const auto& [text, valid] : kCases) EXPECT_EQ(ValidUtf8(text), valid) << text;
}

}  // namespace
}  // namespace wc::nrbf
