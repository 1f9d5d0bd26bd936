#include "platform/desktop/system/data_folder_lock.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "platform/files.h"
#include "support/common/temp_folder.h"

namespace wc {
namespace {

// A copy in another process, which holds the folder until it is killed, or starts a program in its own place.
pid_t HoldInChild(const std::filesystem::path& data, bool startsAProgram) {
  int ready[2];
  if (pipe2(ready, O_CLOEXEC) != 0) return -1;
  const pid_t child = fork();
  if (child == 0) {
    const DataFolderLock lock(data);
    if (startsAProgram) execlp("sleep", "sleep", "60", nullptr);
    if (write(ready[1], "x", 1) == 1) pause();
    _exit(0);
  }
  close(ready[1]);
  char held;
  read(ready[0], &held, 1);  // a byte once it holds the lock, the end once the program runs
  close(ready[0]);
  return child;
}

void End(pid_t child) {
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
}

TEST(DataFolderLock, ASecondCopyFindsTheFolderHeldAndCallsTheFirst) {
  const TempFolder root;
  const std::filesystem::path data = root / "wildchorus";
  DataFolderLock first(data);
  ASSERT_FALSE(first.IsHeldElsewhere());

  DataFolderLock second(data);
  EXPECT_TRUE(second.IsHeldElsewhere());
  EXPECT_EQ(second.HolderProcessId(), getpid());
  EXPECT_FALSE(first.TakeCall());
  second.CallHolder();
  EXPECT_TRUE(first.TakeCall());
  EXPECT_FALSE(first.TakeCall());
  EXPECT_FALSE(second.TakeCall());
}

TEST(DataFolderLock, GoesWithItsProcessAndNotToTheProgramsItStarts) {
  const TempFolder data;
  const pid_t killed = HoldInChild(data.path(), false);
  EXPECT_TRUE(DataFolderLock(data.path()).IsHeldElsewhere());
  End(killed);
  EXPECT_FALSE(DataFolderLock(data.path()).IsHeldElsewhere());

  const pid_t program = HoldInChild(data.path(), true);
  EXPECT_FALSE(DataFolderLock(data.path()).IsHeldElsewhere());
  End(program);
}

// What stands in the lock file's place and is not the game's own is neither followed nor written: the game then plays
// unguarded, and says why.
TEST(DataFolderLock, TakesOnlyItsOwnFile) {
  namespace fs = std::filesystem;
  const TempFolder root;
  const fs::path letter = root / "letter";
  const auto place = [&](const char* name) { return root / name / "running.lock"; };
  for (const char* name : {"link", "folder", "linked_elsewhere"}) fs::create_directory(root / name);
  { std::ofstream(letter) << "dear"; }
  fs::create_symlink(letter, place("link"));
  fs::create_directory(place("folder"));
  fs::create_hard_link(letter, place("linked_elsewhere"));

  for (const char* name : {"link", "folder", "linked_elsewhere"}) {
    const DataFolderLock lock(root / name);
    EXPECT_FALSE(lock.IsHeldElsewhere()) << name;
    EXPECT_THAT(lock.Problem(), testing::HasSubstr("cannot lock")) << name;
  }
  EXPECT_EQ(ReadFile(letter), "dear");
  EXPECT_TRUE(fs::is_symlink(place("link")));
  EXPECT_TRUE(fs::is_directory(place("folder")));
  EXPECT_EQ(DataFolderLock(root / "own").Problem(), "");
}

}  // namespace
}  // namespace wc
