/*
 * Checks the settings store through the file it leaves behind. A second StoredSettings opened on
 * the same path plays the part of a restart, so whatever it returns must have come from disk. The
 * cases run from a write that succeeds, through one that fails and is made up for by the next, to
 * a file whose content is damaged.
 */
#include "platform/stored_settings.h"

#include <gtest/gtest.h>

#include <climits>

#include "platform/files.h"
#include "support/common/temp_folder.h"

namespace wc {
namespace {

TEST(StoredSettings, EveryChangeIsOnDiskAtOnce) {
  TempFolder folder;
  const auto reopened = [&] { return StoredSettings(folder / "stored"); };
  StoredSettings settings = reopened();

  settings.SetInt("number", INT_MIN);
  EXPECT_EQ(reopened().GetInt("number"), INT_MIN);
  EXPECT_EQ(reopened().GetString("number", "default"), "default");

  settings.SetString("text", "한글\n\"7\"");
  EXPECT_EQ(reopened().GetString("text"), "한글\n\"7\"");
  EXPECT_EQ(reopened().GetInt("text", 3), 3);

  // The byte 0xFF cannot occur in UTF-8. The change after it must still reach the disk, and the
  // texts stored earlier must survive.
  settings.SetString("broken text", "\xff");
  settings.DeleteKey("number");
  EXPECT_FALSE(reopened().HasKey("number"));
  EXPECT_TRUE(reopened().HasKey("text"));
}

TEST(StoredSettings, AChangeThatCannotBeWrittenSaysSoAndIsWrittenWithTheNext) {
  TempFolder folder;
  StoredSettings settings(folder / "stored");
  EXPECT_TRUE(settings.SetInt("key", 1));
  // A directory of this name cannot be opened as a file, so the next SetInt fails and the stored 1
  // stays as it was.
  std::filesystem::create_directory(folder / ".stored.tmp");  // where the file is written first
  EXPECT_FALSE(settings.SetInt("key", 0));
  std::filesystem::remove(folder / ".stored.tmp");
  EXPECT_EQ(StoredSettings(folder / "stored").GetInt("key"), 1);
  EXPECT_TRUE(settings.SetInt("key", 0));  // the same value, which only the file lacks
  EXPECT_EQ(StoredSettings(folder / "stored").GetInt("key"), 0);
}

TEST(StoredSettings, ADamagedFileIsKeptAsideAndWhatIsSoundSurvives) {
  // 4294967297 is 2^32 + 1 and would turn into 1 if cut to 32 bits, so -1 shows that it is
  // refused. In the last case only the entry that is no setting is lost.
  const std::pair<std::string, int> kCases[] = {
      {"", -1},
      {R"({"a": 1)", -1},
      {"[1]", -1},
      {std::string(100'000, '['), -1},
      {R"({"a": 4294967297})", -1},
      {R"({"a": 1, "b": null})", 1},
  };
  for (const auto& [text, expected] : kCases) {
    SCOPED_TRACE(text.substr(0, 30));
    TempFolder folder;
    WriteFileSafely(folder / "stored", text);
    // The second start must find nothing left to set aside, or a "damaged-2" would appear.
    for (int start = 0; start < 2; ++start) EXPECT_EQ(StoredSettings(folder / "stored").GetInt("a", -1), expected);
    EXPECT_EQ(ReadFile(folder / "stored.damaged"), text);
    EXPECT_FALSE(ReadFile(folder / "stored.damaged-2"));
  }
}

}  // namespace
}  // namespace wc
