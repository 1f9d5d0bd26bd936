/*
 * Checks where phrases and the choice of language come from. The fixture writes a full English
 * table and a French one without "ODD"; the free function Phrase reads the tables that a living
 * Phrases object has loaded.
 */
#include "engine/assets/phrases.h"

#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/stored_settings.h"
#include "support/common/temp_folder.h"

namespace wc {
namespace {

class PhraseTables : public testing::Test {
 protected:
  PhraseTables() {
    WriteFileSafely(folder / "English.json", R"({"HELLO": "Hello {0}", "ODD": "{1}{0} {2} {x} {"})");
    WriteFileSafely(folder / "French.json", R"({"HELLO": "Salut {0}"})");
  }

  TempFolder folder;
  StoredSettings settings{folder / "settings"};
};

TEST_F(PhraseTables, FallBackToEnglishAndThenToTheKey) {
  Phrases phrases(folder.path(), settings, "fr-CA");
  EXPECT_EQ(Phrase("HELLO", 7), "Salut 7");
  // French lacks "ODD", so the English text is used. Placeholders without an argument stay as they
  // are, and a "{0}" that arrives inside an argument is not filled in again.
  EXPECT_EQ(Phrase("ODD", "a", "{0}"), "{0}a {2} {x} {");
  EXPECT_EQ(Phrase("UNKNOWN"), "UNKNOWN");
}

TEST_F(PhraseTables, AChoiceIsRememberedOverTheSystemsLanguage) {
  // This object is gone at the end of the statement, so the choice can reach the next one only
  // through `settings`.
  Phrases(folder.path(), settings, "en").SetLanguage("French");
  EXPECT_EQ(Phrases(folder.path(), settings, "en").language().name, "French");
  // A stored name that is no known language leads to English, not to the system's French.
  settings.SetString("LANGUAGE", "../Klingon");
  EXPECT_EQ(Phrases(folder.path(), settings, "fr").language().name, "English");
}

TEST(Languages, FollowTheSystemsTag) {
  const std::pair<const char*, const char*> kCases[]{{"pt-BR", "Portuguese"},
                                                     {"zh-HK", "ChineseTraditional"},
                                                     {"zh", "ChineseSimplified"},
                                                     {"de-DE", "English"},
                                                     {"", "English"}};
  for (const auto& [tag, name] : kCases) EXPECT_EQ(LanguageForSystemTag(tag).name, name) << tag;
}

}  // namespace
}  // namespace wc
