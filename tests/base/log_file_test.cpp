/*
 * Checks which of the lines that LogError sends to stderr also end up in a folder of numbered log
 * files. A LogFile records from its construction to its destruction, so the tests use scopes to
 * end a run before they read its file back through Contents.
 */
#include "base/log_file.h"

#include <gmock/gmock.h>

#include <fstream>

#include "base/log.h"
#include "support/common/temp_folder.h"

namespace wc {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

std::string Contents(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), {}};
}

TEST(LogFile, KeepsWhatGoesToStderrForTheLastFewRuns) {
  const TempFolder folder;
  // The log is destroyed at the end of each pass, which ends that run. File 0 is the newest: run 5
  // is in 0, run 4 in 1 and run 2 in 3, while run 1 has been dropped.
  for (int run = 1; run <= 5; ++run) {
    const LogFile log(folder.path(), fmt::format("run {}", run));
    LogError(fmt::format("said in run {}", run));
  }
  LogError("said after the last run");

  const std::string last = Contents(LogFile::PathOf(folder.path(), 0));
  EXPECT_THAT(last, HasSubstr("run 5, started on "));
  EXPECT_THAT(last, HasSubstr("wildchorus: said in run 5\n"));
  EXPECT_THAT(last, Not(HasSubstr("after")));
  EXPECT_THAT(Contents(LogFile::PathOf(folder.path(), 1)), HasSubstr("said in run 4"));
  EXPECT_THAT(Contents(LogFile::PathOf(folder.path(), 3)), HasSubstr("said in run 2"));
  EXPECT_FALSE(std::filesystem::exists(LogFile::PathOf(folder.path(), 4)));
}

TEST(LogFile, EndsARunsLogAtItsCap) {
  const TempFolder folder;
  testing::internal::CaptureStderr();
  {
    const LogFile log(folder.path(), "a chatty run");
    // A line takes 103 bytes with its prefix and newline, so steps of 100 write a little over
    // twice the cap.
    for (std::uintmax_t said = 0; said < 2 * LogFile::kCapBytes; said += 100) LogError(std::string(90, 'x'));
  }
  testing::internal::GetCapturedStderr();
  const std::string log = Contents(LogFile::PathOf(folder.path(), 0));
  EXPECT_LE(log.size(), LogFile::kCapBytes);
  // The slack of 200 bytes leaves room for one such line that no longer fits beside the closing
  // notice.
  EXPECT_GT(log.size(), LogFile::kCapBytes - 200);
  EXPECT_THAT(log, EndsWith("The log is full: what follows goes to stderr alone.\n"));
}

TEST(LogFile, AFolderThatCannotBeWrittenKeepsNoLogAndStopsNothing) {
  const TempFolder folder;
  // A regular file stands where the log folder should be, so no log can be created inside it.
  std::ofstream(folder / "a_file") << "in the way";
  testing::internal::CaptureStderr();
  {
    const LogFile log(folder / "a_file", "a run without a log");
    LogError("still said");
  }
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_THAT(said, HasSubstr("no log is kept in "));
  EXPECT_THAT(said, HasSubstr("still said"));
  EXPECT_EQ(Contents(folder / "a_file"), "in the way");
}

}  // namespace
}  // namespace wc
