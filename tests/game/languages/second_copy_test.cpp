/*
 * Checks that the notice of a second copy is worded in the stored language, or else in one that
 * fits the system's, by comparing it with the shipped phrases.
 */
#include "app/second_copy.h"

#include <gtest/gtest.h>

#include "engine/device.h"
#include "game/languages/phrase_tables.h"
#include "support/common/temp_folder.h"

namespace wc {
namespace {

TEST(SecondCopy, SpeaksTheStoredLanguageOrElseTheSystems) {
  struct Case {
    const char* stored;  // none when the player never chose
    const char* system;
    const char* language;
  };
  // A stored name that is unknown gives English, even though the system's French is available. So
  // does a system language without a table, such as German.
  const Case kCases[]{{"French", "ko-KR", "French"},
                      {nullptr, "ko-KR", "Korean"},
                      {nullptr, "zh-TW", "ChineseTraditional"},
                      {"Klingon", "fr-FR", "English"},
                      {nullptr, "de-DE", "English"}};
  for (const auto& [stored, system, language] : kCases) {
    SCOPED_TRACE(language);
    const TempFolder config;
    const Folders folders{.config = config.path(), .assets = SourcePath("assets")};
    if (stored) StoredSettings(StoredSettingsFile(folders)).SetString("LANGUAGE", stored);
    const PhraseTable phrases = ShippedPhrases(language);

    const SecondCopyNotice notice = SecondCopyNoticeFor(folders, system, 0);
    EXPECT_EQ(notice.line, phrases.at("ALREADY_RUNNING_LINE"));
    EXPECT_EQ(notice.title, phrases.at("ALREADY_RUNNING_TITLE"));
    EXPECT_EQ(notice.text, phrases.at("ALREADY_RUNNING_TEXT"));

    // Process 0 gives the line without a number; any other number here selects a phrase of its
    // own, with "{0}" replaced.
    std::string withProcess = phrases.at("ALREADY_RUNNING_LINE_PROCESS");
    withProcess.replace(withProcess.find("{0}"), 3, "4321");
    EXPECT_EQ(SecondCopyNoticeFor(folders, system, 4321).line, withProcess);
  }
}

}  // namespace
}  // namespace wc
