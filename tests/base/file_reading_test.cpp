/*
 * Runs ReadWholeFile on one small regular file and on five paths it has to refuse, checking that a
 * refusal carries no bytes and a reason for the caller.
 */
#include "base/file_reading.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <fstream>

#include "support/common/temp_folder.h"

namespace wc {
namespace {

TEST(FileReading, OnlyARegularFileOfASaneSizeIsReadAndAnyOtherSaysWhy) {
  const TempFolder folder;
  std::ofstream(folder / "stage.json") << "{}";
  // With no writer on the pipe, an ordinary blocking open for reading would hang the test, so the
  // kind of file has to be found out first.
  ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/zero", folder / "zeros");
  // The comma expression creates the empty file before it is stretched to one byte over the limit.
  std::filesystem::resize_file((std::ofstream(folder / "huge"), folder / "huge"), kMostFileBytes + 1);  // sparse

  EXPECT_EQ(ReadWholeFile(folder / "stage.json").bytes, "{}");
  const std::pair<const char*, const char*> kRefused[] = {
      {"missing", "cannot be read: it does not exist"},      {"pipe", "cannot be read: it is not a regular file"},
      {"zeros", "cannot be read: it is not a regular file"}, {".", "cannot be read: it is not a regular file"},
      {"huge", "cannot be read: it is larger than 64 MB"},
  };
  for (const auto& [name, fault] : kRefused) {
    const FileContents contents = ReadWholeFile(folder / name);
    EXPECT_EQ(contents.bytes, std::nullopt) << name;
    EXPECT_EQ(contents.fault, fault) << name;
  }
}

}  // namespace
}  // namespace wc
